/*
 * Lists, checks and edits a category tree whose tables, defaults and switches come from a
 * CategoryScheme, so that one set of functions serves dishes and raw materials. The rows link
 * upwards through pid, with 0 for the root. A category either has sub-categories or holds items:
 * CheckTakesSubcategory guards one side of that rule and CheckTakesItems the other. Adding,
 * changing, deleting and moving each work inside one transaction and commit last, so a Refusal on
 * the way leaves before the commit.
 */
#include "stock/categories.h"

#include "core/logs.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

// An item without a category counts as lying under the root, because coalesce turns NULL into 0.
// With the id 0 this finds such items, and AddCategory then refuses a new top-level category.
bool HoldsItems(Tdm& dm, const CategoryScheme& scheme, int id) {
    return dm.db.Exists(
        QString("select 1 from %1 where coalesce(%2_id, 0) = ?").arg(scheme.items, scheme.table), {id});
}

bool HasChildren(Tdm& dm, const CategoryScheme& scheme, int id) {
    return dm.db.Exists("select 1 from " + scheme.table + " where pid = ?", {id});
}

// A factor, not a percentage: 0.9 and 1 pass, 0 and 90 do not.
bool IsDiscount(double factor) {
    return factor > 0 && factor <= 1;
}

void CheckFields(const CategoryScheme& scheme, const Row& fields) {
    if (fields.Text("mingcheng").trimmed().isEmpty()) throw Refusal("分类名称不能为空！");
    // Schemes that are not rated stop here, so their `fields` need no zk or points columns.
    if (!scheme.rated) return;
    if (!IsDiscount(fields.Number("zk"))) throw Refusal("商品折扣必须是大于0且不大于1的数字");
    // NULL is tested apart from the number, so that an empty entry is refused while a real 0 is
    // accepted.
    if (fields.IsNull("JiFenBiaoZhun") || fields.Number("JiFenBiaoZhun") < 0)
        throw Refusal("请填写正确的积分标准");
}

void Log(Tdm& dm, const CategoryScheme& scheme, const QString& content) {
    if (scheme.logged) WriteOperationLog(dm, kBusinessOperation, content);
}

}  // namespace

const CategoryScheme& DishListCategories() {
    static const CategoryScheme scheme = [] {
        // Starts from a copy of the picker's scheme, so both always name the same tables and
        // defaults and differ only in logging, id reuse and one message.
        CategoryScheme list = DishPickerCategories();
        list.logged = list.reuses_ids = true;
        list.has_children = "请先删除分类下面的小分类，才可以删除该分类。";
        return list;
    }();
    return scheme;
}

const CategoryScheme& DishPickerCategories() {
    static const CategoryScheme scheme{
        .table = "spfl", .items = "sp", .defaults = {{"dyj", ""}}, .rated = true};
    return scheme;
}

const CategoryScheme& MaterialCategories() {
    static const CategoryScheme scheme{.table = "yclfl", .items = "ycl", .defaults = {{"px", 0}}};
    return scheme;
}

Rows ListCategories(Tdm& dm, const CategoryScheme& scheme) {
    return dm.db.OpenQuery("select * from " + scheme.table + " order by id");
}

Row LoadCategory(Tdm& dm, const CategoryScheme& scheme, int id) {
    Row category = dm.db.Get(scheme.table, id);
    // A stored factor such as 0 or 90 would make CheckFields refuse the dialog even if the user
    // changed nothing. Set changes `category` itself, so the returned row carries the 1 as well;
    // Only keeps the update to that one column.
    if (scheme.rated && !IsDiscount(category.Number("zk"))) {
        dm.db.Update(scheme.table, id, category.Set("zk", 1).Only({"zk"}));
    }
    return category;
}

void CheckTakesSubcategory(Tdm& dm, const CategoryScheme& scheme, int id) {
    if (id != 0) dm.db.Get(scheme.table, id);
    if (HoldsItems(dm, scheme, id)) throw Refusal("该节点下有商品信息，不能再叶子节点下增加分类");
}

void CheckCategoryDeletable(Tdm& dm, const CategoryScheme& scheme, int id) {
    if (id == 0) throw Refusal("请选择要删除的分类");
    if (HasChildren(dm, scheme, id)) throw Refusal(scheme.has_children);
    if (HoldsItems(dm, scheme, id)) throw Refusal("该节点下有商品信息，不能删除");
}

void CheckTakesItems(Tdm& dm, const CategoryScheme& scheme, int id) {
    if (!dm.db.Find(scheme.table, id)) throw Refusal("请填写商品分类");
    if (HasChildren(dm, scheme, id)) throw Refusal(kNoLeafCategory);
}

int AddCategory(Tdm& dm, const CategoryScheme& scheme, int parent_id, const Row& fields) {
    CheckFields(scheme, fields);
    Transaction transaction(dm.db);
    CheckTakesSubcategory(dm, scheme, parent_id);
    const int highest = dm.db.Scalar("select max(id) from " + scheme.table).Int();
    // Brings the next id back to just above the highest: if 13 to 20 were deleted and 12 is now
    // the highest, the new category gets 13. Without a positive id in the table the counter is
    // left alone.
    if (scheme.reuses_ids && highest > 0) dm.db.SetNextId(scheme.table, highest + 1);
    // pid is set last, so the parent that was checked is the one stored.
    const int id = dm.db.Insert(scheme.table, scheme.defaults.With(fields).Set("pid", parent_id));
    Log(dm, scheme, "新增商品分类 " + fields.Text("mingcheng"));
    transaction.Commit();
    return id;
}

void ChangeCategory(Tdm& dm, const CategoryScheme& scheme, int id, const Row& fields) {
    CheckFields(scheme, fields);
    Transaction transaction(dm.db);
    dm.db.Update(scheme.table, id, fields);
    // Items keep a copy of the category's name, so a rename must reach them in the same
    // transaction or they would go on carrying the old one.
    dm.db.ExecSql(QString("update %1 set %2_mingcheng = ? where %2_id = ?").arg(scheme.items, scheme.table),
                  {fields["mingcheng"], id});
    Log(dm, scheme, "修改商品分类 " + fields.Text("mingcheng"));
    transaction.Commit();
}

void DeleteCategory(Tdm& dm, const CategoryScheme& scheme, int id) {
    Transaction transaction(dm.db);
    CheckCategoryDeletable(dm, scheme, id);
    // Read before the delete, because the log entry needs the name.
    const std::optional<Row> category = dm.db.Find(scheme.table, id);
    if (!category) return;  // another till was quicker
    dm.db.Delete(scheme.table, id);
    Log(dm, scheme, "删除商品分类 " + ZeroPad(id, 2) + "-" + category->Text("mingcheng"));
    transaction.Commit();
}

void MoveCategory(Tdm& dm, const CategoryScheme& scheme, int id, int parent_id) {
    Transaction transaction(dm.db);
    // Climbs from the new parent to the root and gives up on meeting the category itself, since
    // the move would close a ring that no longer reaches the root. With 5 under 3, moving 3 below
    // 5 visits 5, then 3, and stops.
    for (int above = parent_id; above != 0; above = dm.db.Get(scheme.table, above).Int("pid")) {
        if (above == id) return;
    }
    if (dm.db.Get(scheme.table, id).Int("pid") == parent_id) return;
    // The root is exempt, so items without a category do not block a move to the top level.
    if (parent_id != 0) CheckTakesSubcategory(dm, scheme, parent_id);
    dm.db.Update(scheme.table, id, {{"pid", parent_id}});
    transaction.Commit();
}

}  // namespace mensaro
