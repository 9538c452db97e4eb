#include "core/shop_schema.h"

#include "core/setting_rows.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

void ConvertOlderColumns(Database& db) {
    const Catalogue catalogue(db);
    if (catalogue.HasColumn("hy", "DaiJinQuan") && !catalogue.HasColumn("hy", "DianZiQuan")) {
        db.ExecOnce("alter table hy rename column DaiJinQuan to DianZiQuan");
    }
    if (catalogue.TypeOf("yg", "ticheng").startsWith("int")) {
        // The one way to change a column's type that both engines know.
        db.ExecOnce("alter table yg rename column ticheng to whole_ticheng");
        db.ExecOnce("alter table yg add column ticheng " + db.Sql().TypeName(ColumnType::Float));
        db.ExecOnce("update yg set ticheng = whole_ticheng");
        db.ExecOnce("alter table yg drop column whole_ticheng");
    }
}

void FillOlderNulls(Database& db) {
    db.ExecSql(
        "update xs set gscc_id = (select u.gscc_id from \"union\" u where u.id = xs.union_id) "
        "where gscc_id is null and exists "
        "(select 1 from \"union\" u where u.id = xs.union_id and u.gscc_id is not null)");
    const std::pair<const char*, const char*> zero_filled[] = {{"sp", "IsTingYong"},   {"hy", "DianZiQuan"},
                                                               {"gscc", "DianZiQuan"}, {"jjb", "GuaZhang"},
                                                               {"jjb", "MianDan"},     {"jjb", "YouHui"}};
    for (const auto& [table, column] : zero_filled) {
        db.ExecSql(QString("update %1 set %2 = 0 where %2 is null").arg(table, column));
    }
}

using StoredInitials = QList<std::pair<int, QString>>;  // by the row's id

// Several rows to a statement where the server's round trips count: one by one, the 50,000 members of a
// large shop would take ten seconds.
void StoreInitials(Database& db, const QString& table, const StoredInitials& initials) {
    const qsizetype batch_size = db.Sql().RowsPerInsert();
    for (qsizetype first = 0; first < initials.size(); first += batch_size) {
        const StoredInitials batch = initials.mid(first, batch_size);
        Values values;
        for (const auto& [id, pinyin] : batch) values << id << pinyin;
        for (const auto& [id, pinyin] : batch) values << id;
        db.ExecSql(QString("update %1 set pinyin = case id%2 end where id in (%3)")
                       .arg(table, QString(" when ? then ?").repeated(batch.size()),
                            QStringList(batch.size(), "?").join(", ")),
                   values);
    }
}

// Earlier versions gave a character its first reading in every word, so 鱼香茄子 was stored as yxjz. The
// initials they made are refreshed once: a stored value that is not exactly theirs was typed by hand and
// stays.
void RefreshStoredPinyin(Database& db) {
    if (ReadSetting(db, kPinyinByWordsSetting, "xtsz")) return;
    constexpr int kWhole = 50;
    constexpr int kRemarkLength = 4;  // the customer remarks keep the first four initials
    constexpr std::pair<const char*, int> kTables[] = {
        {"sp", kWhole}, {"ck", kWhole},  {"ghs", kWhole}, {"hy", kWhole},
        {"kh", kWhole}, {"ycl", kWhole}, {"yg", kWhole},  {"kehuyaoqiu", kRemarkLength}};
    for (const auto& [table, length] : kTables) {
        StoredInitials refreshed;
        for (const Row& row : db.OpenQuery(QString("select id, mingcheng, pinyin from %1").arg(table))) {
            const QString name = row.Text("mingcheng");
            const QString stored = row.Text("pinyin");
            if (stored != ToEarlierPinyinInitials(name).left(length)) continue;
            // One letter at most for each character of the name, which its edit holds to the column's length.
            const QString initials = ToPinyinInitials(name).left(length);
            if (initials != stored) refreshed.append({row.Int("id"), initials});
        }
        StoreInitials(db, table, refreshed);
    }
    WriteSettings(db, {{kPinyinByWordsSetting, "1"}}, "xtsz");
}

}  // namespace

const Schema& ShopSchema() {
    static const Schema schema = Schema::Parse(ReadFile(":/schema.txt"));
    return schema;
}

void UpgradeSchema(Tdm& dm) {
    Transaction transaction(dm.db);
    ConvertOlderColumns(dm.db);
    ApplySchema(dm.db, ShopSchema());
    FillOlderNulls(dm.db);
    RefreshStoredPinyin(dm.db);
    if (!dm.db.Exists("select 1 from log")) {
        dm.db.Insert("log", {{"name", "admin"},
                             {"password", ""},
                             {"qx", user_class::kAdmin},
                             {"qxext", QString(kRightCount, '1')}});
    }
    if (!dm.db.Exists("select 1 from pass")) ImportRightsCatalogue(dm);
    transaction.Commit();
}

void ImportRightsCatalogue(Tdm& dm) {
    const IniFile source(dm.Path("data/qx.ini"));
    if (source.Sections().isEmpty()) return;

    Rows rights;
    QSet<int> seen = {0};
    for (const QString& group : source.Sections()) {
        int parent = 0;
        for (const QString& name : source.Keys(group)) {
            const int number = source.ReadInt(group, name);
            if (!seen.contains(number))
                rights << Row{{"bianhao", number}, {"pbianhao", parent}, {"name", name}, {"isafter", 0}};
            seen << number;
            if (name == group) parent = number;
        }
    }
    Transaction transaction(dm.db);
    dm.db.ExecSql("delete from pass");
    dm.db.InsertAll("pass", rights);
    transaction.Commit();
}

}  // namespace mensaro
