/*
 * Exercises card kinds, members, card replacement, batches and imports against a real shop
 * database. The tests on the Accounts fixture run on both engines and start from the members zhang
 * and li and the card kind gold. They act through the member functions and then read the tables
 * back, so a refusal is often followed by a row count that shows nothing was left behind. The card
 * number ranges need no shop and are tested on their own.
 */
#include "members/member_fixture.h"
#include "platform/text/passwords.h"

namespace mensaro {
namespace {

class Accounts : public WithMembers<ShopTest> {
protected:
    // The member's row without the stored password, in the form in which it is handed back to
    // ModifyMember.
    Row FieldsOf(int id) { return Member(id).Without({"mm"}); }
};
ON_BOTH_ENGINES(Accounts);

TEST_P(Accounts, CardKindsAreCheckedAndRenamedOnTheirMembers) {
    // The amount arrives as text and has to be a whole number that is not negative.
    for (const char* amount : {"-1", "1.5", "abc"}) {
        EXPECT_REFUSED(SaveCardKind(dm, 0, {"银卡", amount}), "请填写正确的消费金额");
    }
    // Zero, negative values and values above 1 are all refused as a discount.
    for (const double discount : {0.0, -0.2, 1.2}) {
        EXPECT_REFUSED(SaveCardKind(dm, 0, {.kaleixing = "银卡", .spdz = discount}), "请填写正确的商品折扣");
    }
    const int silver = SaveCardKind(dm, 0, {"银卡", "0"});
    // Another kind already starts at 1000, so silver cannot move from 0 to it. Gold is saved with
    // 1000 below, which shows that the check does not compare a kind with itself.
    EXPECT_REFUSED(SaveCardKind(dm, silver, {.kaleixing = "银卡", .xiaxian = 1000}),
                   "不能添加相同的最低积分下限");
    SaveCardKind(dm, gold, {.kaleixing = "白金卡", .xiaxian = 1000});
    // Members carry a copy of the kind's name, which a rename has to update as well.
    EXPECT_EQ(Member(li).Text("cardkind"), "白金卡");

    EXPECT_REFUSED(DeleteCardKind(dm, gold), "会员中存在该类型的会员卡");
    // Silver has no members, so the missing right is the only thing left to stop the deletion.
    dm.LoginUser.qx = "1";
    EXPECT_REFUSED(DeleteCardKind(dm, silver), "您没有对数据进行删除的权限");
}

TEST_P(Accounts, ANewMemberStartsWithABookedOpeningBalanceOrNotAtAll) {
    EXPECT_THAT(Member(zhang),
                HasFields(Row{{"pinyin", "zs"}, {"totalScore", 1000}, {"beginScore", 50}, {"zyxm", "小周"}}));
    // Two members exist but there is one booking: only an opening balance other than zero is
    // booked.
    ASSERT_EQ(Count("hychongmoney"), 1);
    EXPECT_THAT(
        Last("hychongmoney"),
        HasFields(
            Row{{"hybianhao", zhang}, {"sfmoney", 100}, {"czmoney", 100}, {"fkfangshi", "会员期初金额"}}));
    EXPECT_REFUSED(NewMember("王五", "8001"), "会员卡号不能重复");
    // The booking fails after the member was inserted. The count of 2 shows that the member was
    // taken back with it.
    till.FailAt("insert into hychongmoney");
    EXPECT_REFUSED(NewMember("王五", "8003", {{"ye", -5}}), "添加失败");
    EXPECT_EQ(Count("hy"), 2);

    SwitchSmsOn("bk", "[会员姓名][会员卡号]有[会员余额]元[别的]");
    // A failing log entry must not undo the member: it comes back as a warning, and the message is
    // still sent. A placeholder that is not known, such as [别的], stays in the text as it is.
    till.FailAt("insert into record");
    const BookingOutcome outcome = AddMember(
        dm, {{"mingcheng", "王五"}, {"cardno", "8003"}, {"cardkindno", gold}, {"ye", 50}, {"dianhua", "1"}});
    EXPECT_THAT(outcome.warnings, testing::ElementsAre(Has("操作日志写入失败")));
    EXPECT_EQ(LastSms(), "王五8003有50元[别的]");
}

TEST_P(Accounts, ChangingAMemberKeepsMoneyPointsAndEarnedCommission) {
    db.Update("hy", zhang, {{"zytc", 5}});
    // Taken before the points and the balance change, like the fields of a window that was left
    // open. Saving it must not write the old figures back.
    const Row stale = FieldsOf(zhang);
    db.Update("hy", zhang, {{"jifen", 70}, {"ye", 1}});
    // The adviser is renamed and marked as deleted, and the commission rate rises. As long as the
    // member keeps this adviser, the copied name and the commission of 5 stay.
    db.Update("yg", adviser, {{"mingcheng", "老周"}, {"sfsc", 1}});
    dm.Commission.YgJieShaoHyTc = 9;
    ModifyMember(dm, zhang, stale.With({{"mingcheng", "张三丰"}}));
    EXPECT_THAT(Member(zhang),
                HasFields(Row{{"pinyin", "zsf"}, {"jifen", 70}, {"ye", 1}, {"zyxm", "小周"}, {"zytc", 5}}));
    // A different adviser brings in the new name and the current commission of 9.
    ModifyMember(dm, zhang, stale.With({{"zyid", db.Insert("yg", {{"mingcheng", "小吴"}})}}));
    EXPECT_THAT(Member(zhang), HasFields(Row{{"zyxm", "小吴"}, {"zytc", 9}}));
}

TEST_P(Accounts, APhotosStoredExtensionCannotLeadOutOfItsFolder) {
    // The explicit length of 3 keeps the zero byte, at which a plain C string would end.
    db.ExecSql("insert into MyOle (spid, spimage, tpgs) values (?, ?, ?)",
               {QString::number(li), QByteArray("x\0y", 3), "/../../evil.ini"});
    EXPECT_EQ(LoadMemberPhoto(dm, li).spimage, QByteArray("x\0y", 3));
    // The folder holds just one .jpg file, so neither the stored path nor its extension reached
    // the file system.
    EXPECT_EQ(QDir(dm.Path("picture")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"2.jpg"});
}

TEST_P(Accounts, OnlyAMemberWithoutTracesIsDeleted) {
    const struct {
        QString table;
        Row row;
        QString refusal;
    } traces[] = {{"dhsp", {{"hybianhao", zhang}}, "兑换过赠品"},
                  {"xs", {{"hy_id", zhang}}, "进行过消费"},
                  {"union", {{"hy_id", zhang}}, "进行过消费"},
                  {"addjf", {{"hybianhao", zhang}}, "在增加积分中有记录"},
                  {"hychongmoney", {{"hybianhao", zhang}}, "进行过充值"}};
    // Each trace stands alone and is removed again, so every refusal can be tied to its own table.
    for (const auto& trace : traces) {
        const int id = db.Insert(trace.table, trace.row);
        EXPECT_REFUSED(DeleteMember(dm, zhang), trace.refusal);
        db.Delete(trace.table, id);
    }
    SaveMemberPhoto(dm, zhang, {"photo", ".jpg"});
    // Zhang still has the booking of the opening balance. It does not count as a top-up, and it
    // goes with the member, as does the photo.
    DeleteMember(dm, zhang);
    EXPECT_EQ(Count("hy"), 1);
    EXPECT_EQ(Count("hychongmoney") + Count("MyOle"), 0);
}

TEST_P(Accounts, AReissuedCardNeedsANumberThatNobodyElseHolds) {
    EXPECT_REFUSED(ReissueCard(dm, {zhang, "8002", "", dm.Today(), ""}), "会员卡号不能重复");
    // Keeping the member's own number is no duplicate, so a card can be reissued just to set a
    // password.
    ReissueCard(dm, {zhang, "8001", "1234", dm.Today(), ""});
    EXPECT_TRUE(PasswordMatches("1234", Member(zhang).Text("mm")));
    // An empty password clears the old one rather than keeping it.
    ReissueCard(dm, {zhang, "9001", "", dm.Today(), "丢失"});
    EXPECT_THAT(Member(zhang), HasFields(Row{{"cardno", "9001"}, {"mm", ""}}));
    EXPECT_THAT(Last("changehycardno"), HasFields(Row{{"cardno", "8001"}, {"newcardno", "9001"}}));
    EXPECT_EQ(LastLog(), "张三 会员 补换 9001会员卡");
}

TEST(CardNumberRanges, RunOverThePartInWhichStartAndEndDiffer) {
    // The shared leading "0" is set aside and 098 to 102 is counted, with each number filled up to
    // three digits again.
    EXPECT_EQ(CardNumberRange("0098", "0102"), QStringList({"0098", "0099", "0100", "0101", "0102"}));
    EXPECT_EQ(CardNumberRange("VIP", "VIP"), QStringList{"VIP"});
    // An end below its start gives an empty list, not a refusal.
    EXPECT_TRUE(CardNumberRange("A100", "A099").isEmpty());
    EXPECT_REFUSED(CardNumberRange("1", "10000000"), "必须和结束会员卡号相等");
    // These differ from the first character on, so all eight digits would have to be counted.
    EXPECT_REFUSED(CardNumberRange("10000000", "20000000"), "位数太多");
    // The part that differs starts with a letter, and the equal digits behind it do not help.
    EXPECT_REFUSED(CardNumberRange("A1", "B1"), "不能转换成数字");
}

TEST_P(Accounts, ABatchIsAddedWholeOrNotAtAll) {
    const Row fields{{"cardkindno", gold}, {"ye", 30}};
    // 7999 and 8000 are free and only 8001 is taken, yet none of the three may be added.
    EXPECT_REFUSED(AddMemberBatch(dm, "7999", "8001", fields), "会员卡号不能重复");
    AddMemberBatch(dm, "V0001", "V1500", fields);
    // 2 members before and 1500 new ones; the two free numbers of the refused batch would show up
    // here. The bookings add up to 100 + 1500 * 30 = 45100.
    EXPECT_EQ(Count("hy"), 1502);
    EXPECT_EQ(Sum(All("hychongmoney"), "sfmoney"), 45100);
    EXPECT_THAT(Last("hychongmoney"), HasFields(Row{{"hycardno", "V1500"}, {"portName", "系统默认端"}}));
    EXPECT_EQ(LastLog(), "批量新增了会员信息：V0001到V1500");
}

TEST_P(Accounts, AnImportTakesPasswordsSkipsBlankRowsAndBooksNoMovement) {
    // Numbers come as doubles, as a spreadsheet gives them, and must turn into "9001" and "1234"
    // without a decimal part. The last list assigns a field to each column, and a row may be
    // shorter than the heading.
    MemberImport import{gold,
                        {{"姓名", "卡号", "密码", "生日", "余额"},
                         {"王五", 9001.0, 1234.0, "1990/5/7 8:00", 88.5},
                         {Value(), " "},
                         {"赵六", "9002", "", "不详"}},
                        {"mingcheng", "cardno", "mm", "buyfirst", "ye"}};
    // 8001 belongs to a member, while 9002 occurs earlier in the same sheet. Both count as
    // duplicates.
    for (const char* taken : {"8001", "9002"}) {
        MemberImport clashing = import;
        clashing.sheet << Values{"重复", taken};
        EXPECT_REFUSED(ImportMembers(dm, clashing), "会员卡号不能重复");
    }
    const int first = ImportMembers(dm, import)->id;
    EXPECT_EQ(Count("hy"), 4);
    // Still the one booking from the fixture: the imported balance of 88.5 is set without a
    // movement.
    EXPECT_EQ(Count("hychongmoney"), 1);
    EXPECT_THAT(
        Member(first),
        HasFields(Row{
            {"cardno", "9001"}, {"buyfirst", "1990-05-07 00:00:00"}, {"ye", 88.5}, {"totalScore", 1000}}));
    EXPECT_TRUE(PasswordMatches("1234", Member(first).Text("mm")));
    // A birthday that cannot be read does not stop the import; the row gets a default date, and
    // its empty password stays empty.
    EXPECT_THAT(Last("hy"), HasFields(Row{{"buyfirst", "2026-03-18 00:00:00"}, {"mm", ""}}));
}

TEST_P(Accounts, AnImportTellsHowManyAreReadyAndCanBeCancelledBeforeItWrites) {
    MemberImport import{gold, {{"姓名", "卡号", "密码"}}, {"mingcheng", "cardno", "mm"}};
    for (int i = 1; i <= 60; ++i)  // a third without a password, which is ready at once
        import.sheet << Values{QString("会员%1").arg(i), QString("C%1").arg(i),
                               i % 3 ? QString("p%1").arg(i) : ""};
    // Returning false from the first progress report cancels the import; the count below shows
    // that no member was written.
    const auto cancel = [](int, int) { return false; };
    EXPECT_FALSE(ImportMembers(dm, import, cancel));
    EXPECT_EQ(Count("hy"), 2);

    QList<std::pair<int, int>> told;
    ASSERT_TRUE(ImportMembers(dm, import, [&](int done, int total) {
        told.append({done, total});
        return true;
    }));
    EXPECT_EQ(Count("hy"), 62);
    EXPECT_EQ(told.last(), std::pair(60, 60));
    // 20 of the 60 rows have no password and need no work, so the first report already includes
    // them.
    EXPECT_GE(told.first().first, 20);
    // Pairs compare by the first number and then the second, so with a constant total the number
    // done never falls.
    EXPECT_TRUE(std::ranges::is_sorted(told));
    // Each password has to end up at its own member, in whatever order they became ready.
    EXPECT_TRUE(PasswordMatches("p59", db.First("select mm from hy where cardno = 'C59'")->Text("mm")));
}

}  // namespace
}  // namespace mensaro
