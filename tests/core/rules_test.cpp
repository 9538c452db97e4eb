/*
 * Checks the shop's core rules on both database engines: drawing numbers, loading settings,
 * logging, upgrading the schema and clearing data. A test puts rows or settings in place, calls a
 * function with the shop's module dm, then reads the tables or dm back. Expectations often build
 * on earlier steps of the same test, as counters and ids go on from there. Where a change must be
 * all or nothing, till.FailAt makes one statement fail first, and the tables must then be as
 * before.
 */
#include <thread>

#include "core/card_kind_upgrade.h"
#include "core/clearing.h"
#include "core/logs.h"
#include "core/numbering.h"
#include "core/setting_rows.h"
#include "core/shop_schema.h"
#include "core/sms.h"
#include "support/shop.h"

namespace mensaro {
namespace {

class CoreRules : public ShopTest {};
ON_BOTH_ENGINES(CoreRules);

TEST_P(CoreRules, BillNumbersFollowTheShopsRule) {
    EXPECT_EQ(NextBillNo(dm), "202603180001");
    // Four digits are the least, not the most: 9999 is followed by 10000, and the number grows
    // from 12 to 13 characters.
    db.ExecSql("update jzdpx set bh = 9999");
    EXPECT_EQ(NextBillNo(dm), "2026031810000");
    // Midnight itself belongs to the new day, which starts the counter again at 1.
    SetNow("2026-03-19 00:00:00");
    EXPECT_EQ(NextBillNo(dm), "202603190001");

    // Rule 1 is a running number of ten digits without a date, so the change of day below must not
    // restart it.
    dm.TimeSettings.jzdno = 1;
    EXPECT_EQ(NextBillNo(dm), "0000000001");
    SetNow("2026-03-20 09:00:00");
    EXPECT_EQ(NextBillNo(dm), "0000000002");
    // Rule 2 gives an empty number; joining two draws checks both at once.
    dm.TimeSettings.jzdno = 2;
    EXPECT_EQ(NextBillNo(dm) + NextBillNo(dm), "");
}

TEST_P(CoreRules, DocumentNumbersGoOnFromTheHighestWellFormedOne) {
    EXPECT_EQ(NextDocumentNo(dm, "zbianhao", "jh", "JH"), "JH2603180001");
    // Compared as text, 9999 would beat 10000 and the next draw would repeat an existing number,
    // so the tail must be compared as a number. The last three must not count: no digits after the
    // date, another prefix, and the day before.
    for (const char* number :
         {"JH2603189999", "JH26031810000", "JH260318补单", "YCLJH26031899999", "JH2603170042"}) {
        db.Insert("jh", {{"zbianhao", number}});
    }
    EXPECT_EQ(NextDocumentNo(dm, "zbianhao", "jh", "JH"), "JH26031810001");
}

TEST_P(CoreRules, TillsDrawingAtOnceNeverGetTheSameNumber) {
    constexpr int kTills = 4;
    constexpr int kDraws = 25;
    std::array<QStringList, kTills> drawn;
    {
        std::vector<std::jthread> tills;
        for (QStringList& numbers : drawn) {
            // A module and a connection for each thread, as at separate tills: it is the database
            // that has to keep the draws apart.
            tills.emplace_back([&] {
                Tdm own(dm.Path(), dm.devices);
                own.db.Open(db.Address());
                for (int i = 0; i < kDraws; ++i)
                    numbers << NextBillNo(own) << QString::number(NextDailyPrintNo(own));
            });
        }
    }
    // The threads were joined at the end of the block, so the lists are complete. A number drawn
    // twice would leave fewer than 2 * 4 * 25 = 200.
    QSet<QString> distinct;
    for (const QStringList& numbers : drawn) distinct += QSet(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), 2 * kTills * kDraws);
    // Counters are updated in place: 200 draws leave two rows in the two tables together.
    EXPECT_EQ(Count("jzdpx") + Count("dypx"), 2);
}

TEST_P(CoreRules, SettingsAreCompletedAndReadLeniently) {
    EXPECT_EQ(Count("xtsz1"), 23);
    // An empty switch is read as on, a text that is no number as -1, and a proper number as it
    // stands.
    WriteSettings(db, {{"是否全部打印", ""}, {"分厨打印方式", "abc"}, {"分厨打印份数", 3}});
    db.ExecSql("delete from xtsz1 where szname = '是否打印商品分类名称'");
    // The 7 is in minutes and is kept as 7 * 60 * 1000 = 420000 milliseconds. The other values are
    // not accepted and give way to defaults.
    dm.ini.Write("sjsz", {{"sxsj", 7}, {"jzhzt", "开单"}, {"jzdno", 5}});
    dm.ini.Write("BroadCast", "duankou", 20000);
    dm.LoadAllSettings();

    EXPECT_TRUE(dm.Settings1.QuanBuDaYin);
    EXPECT_FALSE(dm.Settings1.DaYinFenLeiMingCheng);
    EXPECT_EQ(dm.Settings1.FenChuDaYinFangShi, -1);
    EXPECT_EQ(dm.Settings1.FenChuDaYinFenShu, 3);
    EXPECT_EQ(Count("xtsz1"), 23);
    EXPECT_EQ(dm.TimeSettings.RefreshInterval, 420000);
    EXPECT_EQ(dm.TimeSettings.jzhzt, "空闲");
    EXPECT_EQ(dm.TimeSettings.jzdno, 0);
    EXPECT_EQ(dm.BroadcastPort, 8990);
}

TEST_P(CoreRules, MealPeriodsMayWrapMidnightAndLeaveGaps) {
    EXPECT_EQ(dm.TimeBetween.PeriodName(10), "午餐段");
    EXPECT_EQ(dm.TimeBetween.PeriodName(5), "夜宵");
    // The fourth period runs from 21 to 2: hour 1 is in it although it is below both ends. Hour 15
    // falls between 14 and 17, in no period.
    db.ExecSql(
        "insert into canduan (begin1, end1, begin2, end2, begin3, end3, begin4, end4) values (7, 11, 11, 14, "
        "17, 21, 21, 2)");
    dm.LoadMealPeriods();
    EXPECT_EQ(dm.TimeBetween.PeriodName(15), "餐段外");
    EXPECT_EQ(dm.TimeBetween.PeriodName(1), "夜宵");
}

TEST_P(CoreRules, LogsAndMessagesKeepTheirTextsWhole) {
    const QString long_text = "it's " + QString(600, u'长');
    WriteOperationLog(dm, kBasicOperation, long_text);
    EXPECT_THAT(Last("record"), HasFields(Row{{"zybh", 1}, {"zymc", "admin"}, {"content", long_text}}));
    // This time is compared with the machine's clock, hence the minute of tolerance; the SMS below
    // carries the shop's set time.
    EXPECT_LT(std::abs(Last("record").Time("riqi").secsTo(QDateTime::currentDateTime())), 60);

    QueueEventSms(dm, sms_event::kTopUp, "13800000000", {});
    EXPECT_EQ(Count("sendSMS"), 0);
    dm.ini.Write("SMSInfo", {{"cz", true}, {"czinfo", "[会员姓名]#[未知]#[充值金额]"}});
    // Values are filled in once and not searched again: a name that looks like a placeholder stays
    // as it is, while the real one becomes 500. A placeholder without a value stays too.
    QueueEventSms(dm, sms_event::kTopUp, "13800000000", {{"会员姓名", "[充值金额]"}, {"充值金额", 500}});
    EXPECT_THAT(Last("sendSMS"),
                HasFields(Row{{"info", "[充值金额]#[未知]#500"}, {"flag", "未发"}, {"riqi", now}}));
}

TEST_P(CoreRules, AnOlderDatabaseIsUpgradedAndASecondRunChangesNothing) {
    // Takes the schema back to an older shape. Ids of union begin at 3, so the first xs row
    // belongs to the union row just inserted and the second to none.
    for (const char* sql :
         {"drop table sendSMS", "alter table xsc drop column csname", "alter table hy drop column DianZiQuan",
          "alter table hy add column DaiJinQuan double precision", "alter table yg drop column ticheng",
          "alter table yg add column ticheng integer", "insert into yg (ticheng) values (5)",
          "insert into hy (DaiJinQuan) values (20), (null)", "insert into sp (IsTingYong) values (null)",
          "insert into \"union\" (gscc_id) values (7)", "insert into xs (union_id) values (3), (0)"}) {
        db.ExecOnce(sql);
    }
    UpgradeSchema(dm);

    // Counting fails without the table or the column, so 0 also shows that both are back.
    EXPECT_EQ(Count("sendSMS") + Count("xsc", "csname = ''"), 0);
    EXPECT_EQ(Count("hy", "DianZiQuan in (20, 0)"), 2);
    EXPECT_FALSE(Catalogue(db).HasColumn("hy", "DaiJinQuan"));
    EXPECT_EQ(Count("sp", "IsTingYong = 0"), 1);
    // The sale with union_id 3 takes over gscc_id 7 from that union row; union_id 0 becomes 0.
    EXPECT_EQ(Ints(All("xs"), "gscc_id"), QList({7, 0}));
    db.ExecSql("update yg set ticheng = ticheng + 0.5");
    EXPECT_EQ(Last("yg").Number("ticheng"), 5.5);

    EXPECT_EQ(ApplySchema(db, ShopSchema()), 0);
    UpgradeSchema(dm);
    EXPECT_EQ(Count("log"), 1);
    EXPECT_EQ(Count("pass", "pbianhao <> 0"), 135);
}

TEST_P(CoreRules, TheUpgradeRefreshesOnceTheInitialsThatEarlierVersionsMade) {
    // Earlier versions read 茄 as jia and 长 as zhang in every word. A hand-typed "yx" and an already
    // right "csm" stay; the remarks keep four initials.
    const char* const kTables[] = {"sp", "ck", "ghs", "hy", "kh", "ycl", "yg"};
    const auto store = [&] {
        for (const char* table : kTables) {
            for (const auto& [name, pinyin] :
                 {std::pair{"鱼香茄子", "yxjz"}, {"番茄牛腩", "fjnn"}, {"番茄炒蛋", "yx"}, {"长寿面", "csm"}})
                db.Insert(table, {{"mingcheng", name}, {"pinyin", pinyin}});
        }
        for (const auto& [name, pinyin] :
             {std::pair{"不要番茄多放辣椒", "byfj"}, {"番茄炒蛋", "fq"}, {"长寿面", "csm"}})
            db.Insert("kehuyaoqiu", {{"mingcheng", name}, {"pinyin", pinyin}});
    };
    const auto stored = [&](const char* table) { return Texts(All(table), "pinyin"); };
    // Without its mark, the upgrade takes the refresh as not yet done.
    db.ExecSql("delete from xtsz where szname = ?", {kPinyinByWordsSetting});
    store();

    // The failure in the remarks must also undo sp and leave the mark unset, or the next run would
    // skip what is still old.
    till.FailAt("update kehuyaoqiu");
    EXPECT_REFUSED(UpgradeSchema(dm), "数据库错误");
    EXPECT_EQ(stored("sp"), QStringList({"yxjz", "fjnn", "yx", "csm"}));
    EXPECT_EQ(Count("xtsz"), 0);

    // Initials change where they equal the old reading: yxjz becomes yxqz. The remark 番茄炒蛋 keeps
    // fq, which the old reading would not have given.
    UpgradeSchema(dm);
    for (const char* table : kTables)
        EXPECT_EQ(stored(table), QStringList({"yxqz", "fqnn", "yx", "csm"})) << table;
    EXPECT_EQ(stored("kehuyaoqiu"), QStringList({"byfq", "fq", "csm"}));

    store();  // as if typed so by hand since
    UpgradeSchema(dm);
    for (const char* table : kTables)
        EXPECT_EQ(stored(table), QStringList({"yxqz", "fqnn", "yx", "csm", "yxjz", "fjnn", "yx", "csm"}))
            << table;
    EXPECT_EQ(stored("kehuyaoqiu"), QStringList({"byfq", "fq", "csm", "byfj", "fq", "csm"}));
    EXPECT_EQ(Count("xtsz"), 1);
}

TEST_P(CoreRules, ClearingRestartsTheIdsAndIsAllOrNothing) {
    for (const char* table : {"xs", "union", "diaoboc", "sp", "record"})
        db.ExecSql("insert into " + TableName(table) + " default values");
    db.Insert("zy", {{"zhuangtai", "开单"}, {"zdh", 1}, {"rs", 4}});
    db.Insert("log", {{"name", "小李"}, {"qx", "全部"}});
    db.Update("log", 1, {{"password", "secret"}});

    till.FailAt("update zy");
    EXPECT_REFUSED(ClearBusinessData(dm), "数据库错误");
    EXPECT_EQ(Count("xs"), 1);
    // The restart of the ids is undone as well; otherwise the next sale would get id 1, which is
    // still in use.
    EXPECT_EQ(db.NextId("xs"), 2);

    ClearBusinessData(dm);
    EXPECT_EQ(Count("xs") + Count("union") + Count("diaoboc"), 0);
    EXPECT_EQ(Count("sp"), 1);
    EXPECT_THAT(Last("zy"),
                HasFields(Row{{"zhuangtai", "空闲"}, {"zdh", 0}, {"rs", 0}, {"kssj", UnsetTime()}}));
    EXPECT_EQ(db.Insert("xs", {{"rs", 1}}), 1);
    EXPECT_EQ(db.Insert("union", {{"rs", 1}}), 3);

    ClearAllData(dm);
    EXPECT_EQ(Count("sp") + Count("zy") + Count("xs") + Count("xtsz1"), 0);
    EXPECT_EQ(Count("record"), 1);
    // The added user is gone, and the administrator is left with an empty password instead of the
    // one set above.
    EXPECT_THAT(All("log"), testing::ElementsAre(HasFields(Row{{"qx", "admin"}, {"password", ""}})));
}

TEST_P(CoreRules, CardKindsFollowThePointsUpAndDown) {
    // The kinds get ids 1, 2 and 3 out of the order of their limits, so picking by row order would
    // fail.
    db.InsertAll("hycard", {{{"kaleixing", "金卡"}, {"xiaxian", 5000}},
                            {{"kaleixing", "普卡"}, {"xiaxian", 100}},
                            {{"kaleixing", "银卡"}, {"xiaxian", 1000}}});
    // The highest limit not above the points decides: 5000 just reaches 金卡, 999 falls to 普卡. A
    // member who does not follow, or who is below the lowest limit of 100, keeps the present kind.
    for (const auto& [points, follows] : {std::pair{1200, 1}, {5000, 1}, {999, 1}, {9000, 0}, {50, 1}}) {
        db.Insert(
            "hy",
            {{"jifen", points}, {"autoUpdateCardKind", follows}, {"cardkind", "银卡"}, {"cardkindno", 3}});
    }
    UpgradeMemberCardKinds(dm);
    EXPECT_EQ(Texts(All("hy"), "cardkind"), QStringList({"银卡", "金卡", "普卡", "银卡", "银卡"}));
    EXPECT_EQ(Ints(All("hy"), "cardkindno"), QList({3, 1, 2, 3, 3}));
}

}  // namespace
}  // namespace mensaro
