/*
 * Reads and changes the members in hy. The list functions all go through Listed with its fixed
 * columns, while GetMember reads the whole row, password digest included, together with the terms
 * of the card kind. Changes read the member again inside their own transaction and so work from
 * what is stored, not from what a dialog was showing. Suspending and deleting write the operation
 * log before the commit; modifying and re-issuing log through the outcome after it.
 */
#include "members/accounts/members.h"

#include "core/logs.h"
#include "core/lookups.h"
#include "platform/text/passwords.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr int kSuspended = 2;  // hy.sfyinchang

Rows Listed(Tdm& dm, const Where& where) {
    return dm.db.OpenQuery(
        "select id, cardno, mingcheng, pinyin, cardkind, cardkindno, jifen, ye, DianZiQuan, overdraft, "
        "bkriqi, buyfirst, dianhua, dizhi, area, zyxm, sfyinchang from hy" +
            where.Sql() + " order by id",
        where.Parameters());
}

Where Matching(const QString& text) {
    return Where().Contains({"mingcheng", "cardno", "pinyin"}, text);
}

// Builds the columns to write for an edit. `fields` is what was typed, and `stored` decides
// whether the card kind and the introducer may be replaced by it.
Row MemberChanges(Tdm& dm, const Row& stored, const Row& fields) {
    Row changes = fields.Only({"mingcheng", "buyfirst", "dianhua", "dizhi", "area", "overdraft"});
    changes.Set("pinyin", ToPinyinInitials(fields.Text("mingcheng")));
    // A kind that follows the points may have moved since the dialog was opened.
    if (!stored.Flag("AutoUpdateCardKind") || !dm.db.Find("hycard", stored.Int("cardkindno"))) {
        // Reached when the kind is not updated automatically, or when the stored kind no longer
        // exists in hycard; otherwise the stored kind stays. Number and name both come from the
        // hycard row, so they agree.
        const Row kind = dm.db.Get("hycard", fields.Int("cardkindno"));
        changes.Set("cardkindno", kind.Id()).Set("cardkind", kind["kaleixing"]);
    }
    // The commission was earned at the rate of its day.
    if (fields.Int("zyid") == stored.Int("zyid")) return changes;
    // Only a different introducer gets here; zyid, zyxm and zytc are then replaced together, the
    // last at the current rate.
    return changes.With(IntroducedBy(dm, fields.Int("zyid")));
}

// Throws at the first table that still refers to the member. DeleteMember calls it inside its
// transaction, ahead of any deletion.
void RequireNoTraces(Tdm& dm, int id) {
    if (dm.db.Exists("select 1 from dhsp where hybianhao = ?", {id})) {
        throw Refusal("该客户曾经兑换过赠品，不能删除");
    }
    // A member's bill can be a single one in xs or a merged one in "union", so both are searched.
    if (dm.db.Exists("select 1 from xs where hy_id = ? union all select 1 from \"union\" where hy_id = ?",
                     {id, id})) {
        throw Refusal("该客户曾经进行过消费，不能删除");
    }
    if (dm.db.Exists("select 1 from addjf where hybianhao = ?", {id})) {
        throw Refusal("该客户在增加积分中有记录，不能删除");
    }
    // The opening amount does not count, because DeleteMember removes that row itself. Without
    // coalesce, a movement whose shuoming is NULL would fail the comparison and go unnoticed.
    if (dm.db.Exists("select 1 from hychongmoney where hybianhao = ? and coalesce(shuoming, '') <> ?",
                     {id, movement_kind::kOpeningAmount})) {
        throw Refusal("该客对充值卡进行过充值，不能删除");
    }
}

}  // namespace

Rows ListMembers(Tdm& dm, int cardkindno, bool with_suspended) {
    Where where;
    if (cardkindno != 0) where.Add("cardkindno = ?", {cardkindno});
    // In SQL, NULL <> 2 is not true, so without coalesce the members whose sfyinchang is NULL
    // would drop out of the list.
    if (!with_suspended) where.Add("coalesce(sfyinchang, 0) <> ?", {kSuspended});
    return Listed(dm, where);
}

Row ListedMember(Tdm& dm, int id) {
    const Rows rows = Listed(dm, Where().Add("id = ?", {id}));
    if (rows.isEmpty()) throw Refusal("没有查找到该客户");
    return rows.first();
}

Rows MembersFromId(Tdm& dm, int first_id) {
    return Listed(dm, Where().Add("id >= ?", {first_id}));
}

Rows MembersIssuedDuring(Tdm& dm, const DayRange& days) {
    return Listed(dm, Where().During("bkriqi", days));
}

Rows SearchMembers(Tdm& dm, const QString& text) {
    return Listed(dm, Matching(text));
}

Rows SearchCardMembers(Tdm& dm, const QString& text) {
    // The kind 0 marks a member without a card, the same test as in RequireUsableCard.
    return Listed(dm, Matching(text).Add("cardkindno <> 0"));
}

Row GetMember(Tdm& dm, int id) {
    // The left join keeps a member without a card kind in the result, with spdz and sfhymoney
    // NULL.
    const std::optional<Row> member = dm.db.First(
        "select hy.*, hycard.spdz, hycard.sfhymoney from hy left join hycard on hycard.id = hy.cardkindno "
        "where hy.id = ?",
        {id});
    if (!member) throw Refusal("没有查找到该客户");
    return *member;
}

bool IsCardSuspended(const Row& member) {
    return member.Int("sfyinchang") == kSuspended;
}

void RequireNotSuspended(const Row& member) {
    if (IsCardSuspended(member)) throw Refusal("该会员卡暂停使用，不能进行操作");
}

void RequireUsableCard(const Row& member) {
    // Tested first, so a member without a card is told that and not that the card is suspended.
    if (member.Int("cardkindno") == 0) throw Refusal("无卡会员不能进行该操作");
    RequireNotSuspended(member);
}

void RequireFreeCardNumber(Tdm& dm, const QString& cardno) {
    // The number counts as taken whoever holds it, the member in question included. A caller that
    // lets a member keep the number must skip this check, as ReissueCard does.
    if (dm.db.Exists("select 1 from hy where cardno = ?", {cardno})) {
        throw Refusal("会员卡号不能重复");
    }
}

void CheckRequiredMemberFields(const Row& fields) {
    if (fields.Text("mingcheng").isEmpty()) throw Refusal("会员姓名为必填项");
    if (fields.Text("cardno").isEmpty()) throw Refusal("会员卡卡号为必填项");
    if (fields.Int("cardkindno") == 0) throw Refusal("会员卡卡类型为必填项");
}

Row IntroducedBy(Tdm& dm, int employee_id) {
    const TYGClass employee = FindEmployee(dm, employee_id);
    // zytc is a copy of the rate, so a later change of the setting leaves members already stored
    // as they are.
    return {{"zyid", employee.id}, {"zyxm", employee.mingcheng}, {"zytc", dm.Commission.YgJieShaoHyTc}};
}

BookingOutcome ModifyMember(Tdm& dm, int id, const Row& fields, const std::optional<MemberPhoto>& photo) {
    CheckRequiredMemberFields(fields);
    Row password;
    // Without `mm` in the fields nothing is set, and the stored digest stays. Digesting is slow,
    // so it is done before the transaction opens.
    if (fields.Has("mm")) password.Set("mm", DigestPassword(fields.Text("mm")));
    FailingAs("修改失败", [&] {
        Transaction transaction(dm.db);
        dm.db.Update("hy", id, MemberChanges(dm, GetMember(dm, id), fields).With(password));
        if (photo) SaveMemberPhoto(dm, id, *photo);
        transaction.Commit();
    });
    BookingOutcome outcome{id};
    outcome.Log(dm, kBasicOperation, "修改了会员信息：" + fields.Text("mingcheng"));
    return outcome;
}

void SuspendMemberCard(Tdm& dm, int id, bool suspended) {
    Transaction transaction(dm.db);
    const QString name = GetMember(dm, id).Text("mingcheng");
    dm.db.Update("hy", id, {{"sfyinchang", suspended ? kSuspended : 0}});
    WriteOperationLog(dm, kBasicOperation, (suspended ? "停用了" : "启用了") + name + "的会员卡");
    transaction.Commit();
}

void DeleteMember(Tdm& dm, int id) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);
        RequireNoTraces(dm, id);
        // The name has to be read while the row still exists. GetMember also refuses an id that
        // has no member.
        WriteOperationLog(dm, kBasicOperation, "删除了会员信息：" + GetMember(dm, id).Text("mingcheng"));
        // After RequireNoTraces, only opening amounts can be left here.
        dm.db.ExecSql("delete from hychongmoney where hybianhao = ?", {id});
        SaveMemberPhoto(dm, id, {});
        dm.db.Delete("hy", id);
        transaction.Commit();
    });
}

BookingOutcome ReissueCard(Tdm& dm, const CardReissue& reissue) {
    if (reissue.newcardno.isEmpty()) throw Refusal("请填写会员卡号");
    const QString digest = DigestPassword(reissue.mm);
    return FailingAs("添加失败", [&] {
        Transaction transaction(dm.db);
        const Row member = GetMember(dm, reissue.hybianhao);
        RequireUsableCard(member);
        // A replacement card may carry the old number, which the member's own row would otherwise
        // make a duplicate.
        if (reissue.newcardno != member.Text("cardno")) RequireFreeCardNumber(dm, reissue.newcardno);
        // The outcome's id is that of the changehycardno row, not the member's.
        BookingOutcome outcome{dm.db.Insert("changehycardno", {{"hybianhao", member.Id()},
                                                               {"hymingcheng", member["mingcheng"]},
                                                               {"cardno", member["cardno"]},
                                                               {"newcardno", reissue.newcardno},
                                                               {"riqi", reissue.riqi},
                                                               {"bz", reissue.bz}})};
        dm.db.Update("hy", member.Id(), {{"cardno", reissue.newcardno}, {"mm", digest}});
        transaction.Commit();
        outcome.Log(dm, kBasicOperation,
                    member.Text("mingcheng") + " 会员 补换 " + reissue.newcardno + "会员卡");
        return outcome;
    });
}

QString ExportMemberPhones(Tdm& dm, const Rows& members) {
    QString lines;
    for (const QString& phone : Texts(members, "dianhua")) {
        // Members without a phone number give no line, so the file may hold fewer lines than there
        // are members, or none.
        if (!phone.isEmpty()) lines += phone + "\r\n";
    }
    const QString path = dm.Path("txt/note.txt");
    WriteFile(path, lines.toUtf8());
    WriteOperationLog(dm, kBasicOperation, "导出手机号");
    return path;
}

}  // namespace mensaro
