/*
 * Adds members to hy singly, as a run of consecutive card numbers, or from the rows of an imported
 * sheet. Each way checks the card numbers in the same transaction as the insert and takes the
 * kind's data from OfKind there. Passwords are digested before that transaction opens, because
 * digesting is slow. The single and batch ways then have BookOpeningBalances read the new rows
 * back from their first id onward, so the insert must come before it.
 */
#include "members/accounts/new_members.h"

#include <QRegularExpression>
#include <QSet>

#include "core/logs.h"
#include "core/sms.h"
#include "platform/text/passwords.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

// The most trailing digits that may differ across a range. Seven digits also fit easily into the
// int that CardNumberRange counts with.
constexpr int kMostVaryingDigits = 7;
// Rows built and inserted at a time, so that a long range does not need all its rows in memory at
// once.
constexpr int kBatchChunk = 1000;

Row Named(const QString& name) {
    return {{"mingcheng", name}, {"pinyin", ToPinyinInitials(name)}};
}

Row OfKind(Tdm& dm, int cardkindno) {
    const Row kind = dm.db.Get("hycard", cardkindno);
    // totalScore begins at the kind's threshold: a member given a kind with xiaxian 500 starts
    // with 500, whatever jifen was typed.
    return {{"cardkindno", kind.Id()}, {"cardkind", kind["kaleixing"]}, {"totalScore", kind.Int("xiaxian")}};
}

// All that the typed fields say about a new member, but for the name, the number and the kind.
Row TypedData(Tdm& dm, const Row& fields) {
    Row row = IntroducedBy(dm, fields.Optional("zyid").Int());
    for (const char* text : {"dianhua", "dizhi", "area"}) row.Set(text, fields.Optional(text).Text());
    // Either date becomes today when the fields do not have it.
    for (const char* day : {"bkriqi", "buyfirst"}) row.Set(day, fields.Has(day) ? fields[day] : dm.Today());
    for (const char* money : {"ye", "DianZiQuan", "overdraft"})
        row.Set(money, RoundTo(fields.Optional(money).Number()));
    // The typed points go into both columns, the current points and the score at the beginning.
    for (const char* points : {"jifen", "beginScore"}) row.Set(points, fields.Optional("jifen").Number());
    return row.With({{"mm", DigestPassword(fields.Optional("mm").Text())},
                     {"AutoUpdateCardKind", fields.Optional("AutoUpdateCardKind").Flag()}});
}

// Books one movement for each member from `first_id` on whose balance is not zero. `first_id` must
// be the lowest id just inserted; a lower one would book the balances of older members as opening
// amounts again.
void BookOpeningBalances(Tdm& dm, int first_id) {
    const char* kind = movement_kind::kOpeningAmount;
    Rows movements;
    for (const Row& member : dm.db.OpenQuery(
             "select id, cardno, cardkindno, ye from hy where id >= ? and ye <> 0 order by id", {first_id})) {
        movements << Row{{"hybianhao", member.Id()},
                         {"hycardno", member["cardno"]},
                         {"cardkindno", member["cardkindno"]},
                         {"riqi", dm.Now()},
                         {"sfmoney", member["ye"]},
                         {"czmoney", member["ye"]},
                         {"shuoming", kind},
                         {"bz", kind},
                         {"fkfangshi", kind},
                         {"portName", dm.Settings1.portName}};
    }
    dm.db.InsertAll("hychongmoney", movements);
}

// Neither held by a member nor twice among themselves.
void RequireFreeCardNumbers(Tdm& dm, const QStringList& numbers) {
    // The set grows as the list is walked, so one pass finds both kinds of clash: with A1, A2, A1
    // the second A1 is refused even if hy holds neither.
    QSet<QString> taken;
    dm.db.ForEach("select cardno from hy", {}, [&](const Row& member) { taken << member.Text("cardno"); });
    for (const QString& number : numbers) {
        // Empty numbers may repeat, so several imported lines can lack a card number.
        if (!number.isEmpty() && taken.contains(number)) throw Refusal("会员卡号不能重复\n" + number);
        taken << number;
    }
}

QDate CellDate(const QString& text, QDate fallback) {
    // Takes year, month and day parted by -, /, a point or the Chinese signs, with or without a
    // time after a space: 2020年5月3日 and 2020/5/3 8:30 give the same day.
    static const QRegularExpression kDate(R"(^\s*(\d{4})[-/.年](\d{1,2})[-/.月](\d{1,2})日?(\s|$))");
    const QRegularExpressionMatch match = kDate.match(text);
    // Without a match the captures are empty and toInt gives 0, which makes no valid date. An
    // impossible day such as 2021-02-30 is invalid too, and both end in the fallback.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return date.isValid() ? date : fallback;
}

Row ImportedMember(const Values& cells, const QStringList& mapping, QDate today) {
    // mapping[i] names the field of column i. For a field that is not mapped indexOf gives -1, and
    // value() then yields a default Value instead of failing, as it does for a row that is too
    // short.
    const auto cell = [&](const char* field) { return cells.value(mapping.indexOf(field)).Text(); };
    Row row = Named(cell("mingcheng"));
    for (const char* text : {"cardno", "dianhua", "dizhi", "area"}) row.Set(text, cell(text));
    for (const char* day : {"bkriqi", "buyfirst"}) row.Set(day, CellDate(cell(day), today));
    for (const char* points : {"jifen", "beginScore"}) row.Set(points, ToNumber(cell("jifen")));
    // `mm` is still the password as typed; DigestImportedPasswords has to run before these rows
    // are inserted.
    return row.With({{"ye", RoundTo(ToNumber(cell("ye")))},
                     {"mm", cell("mm")},
                     {"AutoUpdateCardKind", 0},
                     {"zyid", 0},
                     {"zyxm", ""},
                     {"zytc", 0}});
}

// Digesting is slow on purpose, and old member lists tend to share one password, so each is digested once.
// Replaces each member's password by its digest; false when `progress` cancelled.
bool DigestImportedPasswords(Rows& members, const ImportProgress& progress) {
    QStringList distinct;
    QHash<QString, qsizetype> index;
    QList<int> ready = {0};  // members ready once so many distinct passwords are digested
    for (const Row& member : members) {
        const QString password = member.Text("mm");
        if (password.isEmpty()) {
            // Members without a password need no digest and count as ready from the start.
            ++ready[0];
        } else if (!index.contains(password)) {
            index[password] = distinct.size();
            distinct << password;
        }
    }
    QList<int> sharing(distinct.size());
    for (const Row& member : members) {
        if (const QString password = member.Text("mm"); !password.isEmpty()) ++sharing[index[password]];
    }
    // Running totals: with one member without a password, two sharing a first one and one with a
    // second, sharing is {2, 1} and ready becomes {1, 3, 4}.
    for (const int count : sharing) ready << ready.last() + count;

    const int total = static_cast<int>(members.size());
    // Turns a count of digested passwords into a count of members. ready has one entry more than
    // distinct, so `done` may run from 0 up to distinct.size().
    const std::function<bool(qsizetype)> going_on = [&](qsizetype done) {
        return progress(ready[done], total);
    };
    // `progress` may be empty, and calling an empty std::function throws, so it is wrapped only if
    // there is one.
    const std::optional<QStringList> digests = DigestPasswords(distinct, progress ? going_on : nullptr);
    if (!digests) return false;
    for (Row& member : members) {
        if (const QString password = member.Text("mm"); !password.isEmpty())
            member.Set("mm", (*digests)[index[password]]);
    }
    // The last report can still cancel: on false ImportMembers returns before it stores anything.
    return !progress || progress(total, total);
}

bool IsBlank(const Values& cells) {
    return std::ranges::all_of(cells, [](const Value& cell) { return cell.Text().trimmed().isEmpty(); });
}

}  // namespace

BookingOutcome AddMember(Tdm& dm, const Row& fields, const MemberPhoto& photo) {
    CheckRequiredMemberFields(fields);
    return FailingAs("添加失败", [&] {
        const Row member =
            TypedData(dm, fields).With(Named(fields.Text("mingcheng"))).With(fields.Only({"cardno"}));
        Transaction transaction(dm.db);
        // Inside the transaction, as RequireFreeCardNumber asks of its callers.
        RequireFreeCardNumber(dm, member.Text("cardno"));
        BookingOutcome outcome{dm.db.Insert("hy", member.With(OfKind(dm, fields.Int("cardkindno"))))};
        BookOpeningBalances(dm, outcome.id);
        SaveMemberPhoto(dm, outcome.id, photo);
        transaction.Commit();

        // Sent after the commit, so no message goes out for a member whose insert was rolled back.
        outcome.Notify(dm, sms_event::kCardIssued, member, {{"会员余额", member["ye"]}});
        outcome.Log(dm, kBasicOperation, "新增了会员信息：" + member.Text("mingcheng"));
        return outcome;
    });
}

// Splits both numbers at the first differing character and counts through the rest. A0098 to A0102
// share the prefix A0 and vary in three digits, which gives A0098, A0099, A0100, A0101 and A0102.
QStringList CardNumberRange(const QString& start, const QString& end) {
    const QString first = start.trimmed();
    const QString last = end.trimmed();
    if (first.size() != last.size()) throw Refusal("起始会员卡卡号，必须和结束会员卡号相等");
    // A single card is settled before the digit test, so its number may consist of anything.
    if (first == last) return {start};

    const QString prefix = first.left(std::ranges::mismatch(first, last).in1 - first.begin());
    const int digits = static_cast<int>(first.size() - prefix.size());
    if (digits > kMostVaryingDigits) throw Refusal("您输入的连续卡号位数太多，一次最多可以写一百万张卡");
    static const QRegularExpression kDigits("^[0-9]+$");
    // Only the varying ends must be digits; the shared prefix may hold letters. toInt would turn
    // any other text into 0 without complaint.
    if (!kDigits.match(first.right(digits) + last.right(digits)).hasMatch()) {
        throw Refusal("您输入的连续卡号不能转换成数字，请修改卡号");
    }
    QStringList numbers;
    for (int n = first.right(digits).toInt(), to = last.right(digits).toInt(); n <= to; ++n) {
        // Puts back the leading zeros that toInt dropped, so 98 becomes 098 again and all numbers
        // keep one length.
        numbers << prefix + ZeroPad(n, digits);
    }
    return numbers;
}

void CheckRequiredBatchFields(const QString& start, const QString& end, const Row& fields) {
    if (fields.Int("cardkindno") == 0) throw Refusal("卡类型为必填项");
    if (end.trimmed().isEmpty()) throw Refusal("结束会员卡卡号为必填项");
    if (start.trimmed().isEmpty()) throw Refusal("起始会员卡卡号为必填项");
}

BookingOutcome AddMemberBatch(Tdm& dm, const QString& start, const QString& end, const Row& fields) {
    CheckRequiredBatchFields(start, end, fields);
    const QStringList numbers = CardNumberRange(start, end);
    return FailingAs("添加失败", [&] {
        // The password is digested once here, and the whole batch shares the result.
        const Row typed = TypedData(dm, fields);
        Transaction transaction(dm.db);
        RequireFreeCardNumbers(dm, numbers);
        const Row common = typed.With(OfKind(dm, fields.Int("cardkindno")));
        // Taken before the first insert, so that BookOpeningBalances can tell this batch from the
        // older members.
        BookingOutcome outcome{dm.db.NextId("hy")};
        // 2,500 numbers go in as 1,000, 1,000 and 500 rows, all within the one transaction.
        for (qsizetype done = 0; done < numbers.size(); done += kBatchChunk) {
            Rows members;
            for (const QString& number : numbers.mid(done, kBatchChunk))
                members << common.With(Named(number)).Set("cardno", number);
            dm.db.InsertAll("hy", members);
        }
        BookOpeningBalances(dm, outcome.id);
        transaction.Commit();
        outcome.Log(dm, kBasicOperation, "批量新增了会员信息：" + start + "到" + end);
        return outcome;
    });
}

QStringList ImportableMemberFields() {
    return {"mingcheng", "cardno", "jifen", "bkriqi", "mm", "dianhua", "dizhi", "area", "buyfirst", "ye"};
}

QString ImportCaption(const Environment& environment, const QString& field) {
    // Falls back to the bare column name, unlike MemberCaption with its built-in wording.
    return environment.ini.ReadString("hy", field, field);
}

void CheckImportMapping(const Environment& environment, const QStringList& mapping) {
    for (const char* field : {"mingcheng", "cardno"}) {
        if (!mapping.contains(field)) throw Refusal(ImportCaption(environment, field) + "必须选择");
    }
    // Only these fields must be unique; any other entry in the mapping may repeat.
    for (const QString& field : ImportableMemberFields()) {
        if (mapping.count(field) > 1) throw Refusal("不能选择相同的字段");
    }
}

std::optional<BookingOutcome> ImportMembers(Tdm& dm, const MemberImport& import,
                                            const ImportProgress& progress) {
    CheckImportMapping(dm, import.mapping);
    Rows members;
    for (int line = 1; line < import.sheet.size(); ++line) {
        const Values& cells = import.sheet[line];
        if (!IsBlank(cells)) members << ImportedMember(cells, import.mapping, dm.Today());
    }
    RequireFreeCardNumbers(dm, Texts(members, "cardno"));  // before the wait, and again in the transaction
    if (!DigestImportedPasswords(members, progress)) return std::nullopt;
    return FailingAs("导入失败", [&] {
        Transaction transaction(dm.db);
        // Digesting can take a while, and one of the numbers may have been given to another member
        // meanwhile.
        RequireFreeCardNumbers(dm, Texts(members, "cardno"));
        const Row kind = OfKind(dm, import.cardkindno);
        for (Row& member : members) member = member.With(kind);
        BookingOutcome outcome{dm.db.NextId("hy")};
        dm.db.InsertAll("hy", members);
        transaction.Commit();
        outcome.Log(dm, kBasicOperation, "导入了会员信息");
        return outcome;
    });
}

}  // namespace mensaro
