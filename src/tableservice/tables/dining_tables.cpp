/*
 * Maintains the dining tables in zy: lists them, saves one or a whole run, sets discounts and
 * deletes. Input is checked before a transaction begins, while the test for duplicate codes runs
 * inside it, next to the write. Saving and deleting also write an operation log entry in the same
 * transaction, so that change and entry are committed together.
 */
#include "tableservice/tables/dining_tables.h"

#include "core/logs.h"
#include "core/lookups.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr int kLongestCode = 3;

// "101" to "112" is the prefix "1" with the numbers "01" to "12".
struct CodeRun {
    // Splits both codes after their common beginning and counts through the rest. "098" to "102"
    // share nothing, so 98 to 102 are padded to three digits: 098, 099, 100, 101, 102. If the
    // start is above the end, as in "112" to "101", the list stays empty.
    static CodeRun Parse(const QString& first, const QString& last) {
        if (first.isEmpty() || last.isEmpty()) throw Refusal("请填写起始编号和结束编号");
        if (first.size() != last.size()) throw Refusal("起始编号，必须和结束编号长度相等");
        // Equal codes leave no digits to parse after the common part, so they are answered first,
        // with a single code.
        if (first == last) return {{first}, "0--0"};

        const qsizetype shared = std::ranges::mismatch(first, last).in1 - first.begin();
        const std::optional<int> from = ParseInt(first.mid(shared));
        const std::optional<int> to = ParseInt(last.mid(shared));
        if (!from || !to) throw Refusal("您输入的连续编号不能转换成数字，请修改编号");
        CodeRun run{.numbers = first.mid(shared) + "--" + last.mid(shared)};
        for (int number = *from; number <= *to; ++number)
            run.codes << first.left(shared) + ZeroPad(number, first.size() - shared);
        return run;
    }

    QStringList codes;
    QString numbers;  // as the log names them
};

// For a run it is enough to pass the two ends, because the codes between them are equally long.
void CheckInput(const TableSetup& setup, const QStringList& codes) {
    if (setup.zyfl_id == 0) throw Refusal("台位类型必须选择");
    for (const QString& code : codes) {
        if (code.size() > kLongestCode) throw Refusal("台位编号不能超出3个长度");
    }
}

// The names of category and employee are stored beside their ids, as they are at the time of
// saving.
Row ToRow(Tdm& dm, const TableSetup& setup) {
    const TYGClass employee = FindEmployee(dm, setup.yg_id);
    return {{"mingcheng", setup.mingcheng},
            {"zyfl_id", setup.zyfl_id},
            {"leixing", dm.db.Get("zyfl", setup.zyfl_id).Text("mingcheng")},
            {"yg_id", employee.id},
            {"yg_mingcheng", employee.mingcheng},
            {"danjia", setup.danjia},
            {"zdxf", setup.zdxf},
            {"zhekou", setup.zhekou}};
}

int Store(Tdm& dm, int id, const QString& code, const Row& row) {
    // The table's own row is left out, so it can be saved with its code unchanged. The codes of a
    // run are stored one after another, and each is compared with those before it.
    if (dm.db.Exists("select 1 from zy where zbianhao = ? and id <> ?", {code, id}))
        throw Refusal("台位编号不能重复");
    return dm.db.Save("zy", id, row.With({{"zbianhao", code}}));
}

}  // namespace

Rows ListDiningTables(Tdm& dm, int category_id) {
    Where where;
    // Category 0 means no restriction.
    if (category_id != 0) where.Add("zyfl_id = ?", {category_id});
    return dm.db.OpenQuery("select * from zy" + where.Sql() + " order by id", where.Parameters());
}

int SaveDiningTable(Tdm& dm, int id, const QString& code, const TableSetup& setup) {
    CheckInput(setup, {code});
    if (code.isEmpty()) throw Refusal("台位编号必须添加");

    Transaction transaction(dm.db);
    WriteOperationLog(dm, kBusinessOperation, (id == 0 ? "增加房间 " : "修改房间 ") + code);
    // The id 0 adds a table, and the caller gets the id under which it was saved.
    id = Store(dm, id, code, ToRow(dm, setup));
    transaction.Commit();
    return id;
}

void AddDiningTableRun(Tdm& dm, const QString& first, const QString& last, const TableSetup& setup) {
    CheckInput(setup, {first, last});
    const CodeRun run = CodeRun::Parse(first.trimmed(), last.trimmed());
    // A run that counts downwards ends here, with nothing stored or logged.
    if (run.codes.isEmpty()) return;

    Transaction transaction(dm.db);
    // Built once, as only zbianhao differs within a run.
    const Row row = ToRow(dm, setup);
    for (const QString& code : run.codes) Store(dm, 0, code, row);
    WriteOperationLog(dm, kBusinessOperation, "批量新增房间 " + run.numbers);
    transaction.Commit();
}

void SetTableDiscounts(Tdm& dm, const QList<int>& ids, double discount) {
    Where where;
    where.In("id", ids);
    // The discount's placeholder stands before those of the condition, so its value has to come
    // first.
    dm.db.ExecSql("update zy set zhekou = ?" + where.Sql(), Values{discount} + where.Parameters());
}

void CheckDiningTableIsUnused(Tdm& dm, int id) {
    for (const char* table : {"khydtw", "xs", "xsc"}) {
        // A table name cannot be a bound parameter, so it is put into the text from the fixed list
        // above; the id is bound.
        if (dm.db.Exists(QString("select 1 from %1 where zy_id = ?").arg(table), {id})) {
            throw Refusal("该台位已经使用过，如果删除将找不到记录，不能删除");
        }
    }
}

void DeleteDiningTable(Tdm& dm, int id) {
    Transaction transaction(dm.db);
    CheckDiningTableIsUnused(dm, id);
    // Read before deleting, because the log entry needs the code.
    const std::optional<Row> table = dm.db.Find("zy", id);
    if (!table) return;  // another till was quicker
    dm.db.Delete("zy", id);
    WriteOperationLog(dm, kBusinessOperation, "删除房间 " + table->Text("zbianhao"));
    transaction.Commit();
}

}  // namespace mensaro
