/*
 * Keeps the rows of zyfl in step with zy, where leixing repeats the name of a table's category.
 * Saving and deleting each make their changes and their log entry in one transaction, and every
 * refusal comes before the first write.
 */
#include "tableservice/tables/table_categories.h"

#include "core/logs.h"
#include "platform/text/strings.h"

namespace mensaro {

Rows ListTableCategories(Tdm& dm) {
    return dm.db.OpenQuery("select * from zyfl order by id");
}

int SaveTableCategory(Tdm& dm, int id, const QString& name) {
    if (name.trimmed().isEmpty()) throw Refusal("分类名称不能为空！");
    if (name.trimmed() == "所有台位") throw Refusal("所有台位 为系统使用关键字，不能添加！");

    Transaction transaction(dm.db);
    // An unchanged name has to leave here: the duplicate check below does not except the row
    // itself and would refuse it.
    if (id != 0 && dm.db.Get("zyfl", id).Text("mingcheng") == name) return id;
    if (dm.db.Exists("select 1 from zyfl where mingcheng = ?", {name}))
        throw Refusal("该分类已经添加过，不能再添加");
    WriteOperationLog(dm, kBusinessOperation, (id == 0 ? "新增房间分类 " : "修改房间分类 ") + name);
    id = dm.db.Save("zyfl", id, {{"mingcheng", name}});
    // By now `id` is the one Save returned, so this also runs for a new category.
    dm.db.ExecSql("update zy set leixing = ? where zyfl_id = ?", {name, id});
    transaction.Commit();
    return id;
}

void CheckTableCategoryIsEmpty(Tdm& dm, int id) {
    if (dm.db.Exists("select 1 from zy where zyfl_id = ?", {id}))
        throw Refusal("该节点下有台位信息，不能删除");
}

void DeleteTableCategory(Tdm& dm, int id) {
    Transaction transaction(dm.db);
    // Asked again here, because a table may have been added while the user was confirming.
    CheckTableCategoryIsEmpty(dm, id);
    const std::optional<Row> category = dm.db.Find("zyfl", id);
    if (!category) return;  // another till was quicker
    dm.db.Delete("zyfl", id);
    WriteOperationLog(dm, kBusinessOperation,
                      "删除房间分类 " + ZeroPad(id, 2) + "-" + category->Text("mingcheng"));
    transaction.Commit();
}

}  // namespace mensaro
