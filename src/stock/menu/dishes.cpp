/*
 * Reads and writes the rows of sp, which hold single dishes and packages alike, told apart by
 * sfdb. Every save ends in Store, which checks code, name and category; packages pass through
 * StorePackage first, which works out their cost and afterwards replaces their parts in dbspmx.
 * Committed wraps each save in one transaction, together with its log entry if there is one.
 * Deleting first makes sure that nothing still uses the dish.
 */
#include "stock/menu/dishes.h"

#include <QRegularExpression>

#include "core/logs.h"
#include "platform/text/strings.h"
#include "stock/menu/dish_pictures.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

constexpr int kCodeDigits = 5;

Rows Select(Tdm& dm, const Where& where) {
    return dm.db.OpenQuery("select * from sp" + where.Sql() + " order by id", where.Parameters());
}

Where Matching(const CategoryFilter& category, const QString& search) {
    return category.On("spfl_id").Contains({"zbianhao", "mingcheng", "pinyin", "danwei"}, search);
}

// Leaves out the row itself, so a dish can be saved with its code and name unchanged. For a new
// dish the id is 0, which excludes no stored row. `column` becomes part of the SQL text and must
// be a fixed name.
bool AnotherHas(Tdm& dm, int id, const Row& row, const QString& column) {
    return dm.db.Exists("select 1 from sp where " + column + " = ? and id <> ?", {row[column], id});
}

// Inside a transaction.
int Store(Tdm& dm, int id, Row row) {
    if (row.Text("zbianhao").isEmpty()) throw Refusal("请填写编号");
    // The code gets its full five digits before AnotherHas compares it, so a short code is caught
    // as a duplicate of its padded form.
    row.Set("zbianhao", CheckedDishCode(row.Text("zbianhao")));
    if (row.Text("mingcheng").trimmed().isEmpty()) throw Refusal("请填写商品名称");
    CheckDishName(row.Text("mingcheng"));
    const int category = row.Int("spfl_id");
    // A category is checked for a new dish, a changed category or none at all. A dish that stays
    // where it is can thus still be edited when its category no longer takes items. The test for
    // id 0 comes before Get, which needs an existing row.
    if (category == 0 || id == 0 || dm.db.Get("sp", id).Int("spfl_id") != category) {
        CheckTakesItems(dm, DishListCategories(), category);
    }
    if (AnotherHas(dm, id, row, "zbianhao"))
        throw Refusal(row.Flag("sfdb") ? "商品编号不能重复" : "商品编号不能重复。");
    if (AnotherHas(dm, id, row, "mingcheng")) throw Refusal("商品名称不能重复。");

    // A lower limit means nothing without stock counting, so it is reset. `fields` may lack sfjkc,
    // hence Optional.
    if (!row.Optional("sfjkc").Flag()) row.Set("xiaxian", 0);
    return dm.db.Save("sp", id, row);
}

// The cost is added up from the avgprice now stored for each part, not from the one in the passed
// row. Two of a part at 3.5 and one at 4 give 2 × 3.5 + 4 = 11.
int StorePackage(Tdm& dm, int id, const Row& fields, const Rows& parts) {
    if (parts.isEmpty()) throw Refusal("请添加明细商品");
    double cost = 0;
    for (const Row& part : parts)
        cost += part.Number("shuliang") * dm.db.Get("sp", part.Id()).Number("avgprice");

    id = Store(dm, id, fields.With({{"sfdb", 1}, {"sfjkc", 0}, {"avgprice", RoundQuantity(cost)}}));
    // The old parts are dropped and the given ones inserted, so a part missing from `parts` leaves
    // the package. This needs the id from Store, as a new package has none before, and the
    // caller's transaction, so that the package is never left without parts.
    dm.db.ExecSql("delete from dbspmx where spid = ?", {id});
    for (const Row& part : parts) {
        dm.db.Insert("dbspmx", {{"spid", id}, {"mxid", part.Id()}, {"shuliang", part.Number("shuliang")}});
    }
    return id;
}

// Runs `store` in a transaction, and logs `entry` unless that is empty.
template <class Storing>
int Committed(Tdm& dm, const QString& entry, Storing store) {
    Transaction transaction(dm.db);
    const int id = store();
    // Logged before the commit, so that the entry and the change are stored together or not at
    // all.
    if (!entry.isEmpty()) WriteOperationLog(dm, kBusinessOperation, entry);
    transaction.Commit();
    return id;
}

}  // namespace

Rows ListDishes(Tdm& dm, const CategoryFilter& category, const QString& search) {
    return Select(dm, Matching(category, search));
}

Rows ListCookedDishes(Tdm& dm, const CategoryFilter& category, const QString& search) {
    return Select(dm, Matching(category, search).Add("sfdb = 0 and sfjkc = 0"));
}

Rows ListSingleDishes(Tdm& dm, const QString& search) {
    return Select(dm, Where().Add("sfdb = 0").Contains({"zbianhao", "pinyin"}, search));
}

Row LoadDish(Tdm& dm, int id) {
    return dm.db.Get("sp", id);
}

QStringList DishUnits(Tdm& dm) {
    // Grouping gives each unit once, and min(id) puts the units in the order of the first dish
    // using them. The comparison with '' drops null units too.
    return Texts(dm.db.OpenQuery("select danwei from sp where danwei <> '' group by danwei order by min(id)"),
                 "danwei");
}

QString ProposedDishCode(Tdm& dm) {
    // Only a proposal: nothing is reserved, and Store still refuses the code if another dish has
    // taken it meanwhile.
    return PadWide(QString::number(dm.db.NextId("sp")), kCodeDigits);
}

QString CheckedDishCode(const QString& typed) {
    const QString code = PadWide(typed, kCodeDigits);
    if (code == "00000") throw Refusal("编号不能为00000，请重新输入！");
    return code;
}

void CheckDishName(const QString& name) {
    // The anchors make the whole name count: "12" and " +7 " are refused, while "3.5" and "7up"
    // pass.
    static const QRegularExpression whole_number(R"(^\s*[+-]?[0-9]+\s*$)");
    if (name.contains(whole_number)) throw Refusal("商品名称不能为纯数字，请输入汉字或字母。");
}

int SaveDish(Tdm& dm, int id, const Row& fields) {
    return Committed(dm, (id == 0 ? "增加商品 " : "修改商品 ") + fields.Text("mingcheng"), [&] {
        return Store(dm, id, fields.With({{"sfdb", 0}}));
    });
}

int AddQuickDish(Tdm& dm, const Row& fields) {
    return Committed(dm, {}, [&] { return Store(dm, 0, fields.With({{"sfdb", 0}, {"sfjkc", 0}})); });
}

Rows PackageParts(Tdm& dm, int package_id) {
    // The dish's id is returned as `id`, so these rows can go straight back into SavePackage. The
    // left join keeps a part whose dish row is gone, with empty dish columns.
    return dm.db.OpenQuery(
        "select mxid as id, zbianhao, mingcheng, danwei, spfl_mingcheng, dbspmx.shuliang, avgprice "
        "from dbspmx left join sp on sp.id = mxid where spid = ? order by dbspmx.id",
        {package_id});
}

int SavePackage(Tdm& dm, int id, const Row& fields, const Rows& parts) {
    return Committed(dm, (id == 0 ? "新增打包商品 " : "修改打包商品 ") + fields.Text("mingcheng"),
                     [&] { return StorePackage(dm, id, fields, parts); });
}

int SavePackageCopy(Tdm& dm, const Row& fields, const Rows& parts) {
    return Committed(dm, {}, [&] { return StorePackage(dm, 0, fields, parts); });
}

void CheckDishDeletable(Tdm& dm, int id) {
    // Each entry is a table with its condition, completed to a query below. Being a part of a
    // package (mxid) blocks deletion, but having parts (spid) does not. Stock lots block only
    // while their quantity isn't 0.
    for (const char* use : {"xsc where sp_id = ?", "dbspmx where mxid = ?", "khydsp where sp_id = ?",
                            "jhc where sp_id = ?", "jhthc where sp_id = ?", "khxsc where sp_id = ?",
                            "khthc where sp_id = ?", "kc where sp_id = ? and shuliang <> 0"}) {
        if (dm.db.Exists(QString("select 1 from ") + use, {id})) {
            throw Refusal("该商品已经使用过，如果删除将找不到记录，不能删除");
        }
    }
}

void DeleteDish(Tdm& dm, int id) {
    Transaction transaction(dm.db);
    // Read before deleting, because the log entry needs the name.
    const std::optional<Row> dish = dm.db.Find("sp", id);
    if (!dish) return;  // another till was quicker
    CheckDishDeletable(dm, id);
    dm.db.ExecSql("delete from dbspmx where spid = ?", {id});
    dm.db.Delete("sp", id);
    WriteOperationLog(dm, kBusinessOperation, "删除商品 " + dish->Text("mingcheng"));
    transaction.Commit();
    // Files can't be rolled back, so they go only after the commit. If removing one fails, the
    // dish is deleted all the same.
    for (const DishPicture size : {DishPicture::Large, DishPicture::Small})
        StoreDishPicture(dm, id, size, {});
}

}  // namespace mensaro
