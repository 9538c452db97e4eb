#include "core/shop_schema.h"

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
