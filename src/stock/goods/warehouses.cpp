#include "stock/goods/warehouses.h"

#include "core/logs.h"
#include "platform/text/strings.h"

namespace mensaro {

Rows ListWarehouses(Tdm& dm) {
    return dm.db.OpenQuery("select * from ck where sfsc = 0 order by id");
}

int SaveWarehouse(Tdm& dm, int id, const Row& fields) {
    const QString name = fields.Text("mingcheng");
    if (name.trimmed().isEmpty()) throw Refusal("仓库名称必须填写");
    const Row row = fields.With({{"zbianhao", ""}, {"pinyin", ToPinyinInitials(name)}});

    Transaction transaction(dm.db);
    WriteOperationLog(dm, kBusinessOperation, (id == 0 ? "新增仓库 " : "修改仓库 ") + name);
    id = dm.db.Save("ck", id, row);
    transaction.Commit();
    return id;
}

void DeleteWarehouse(Tdm& dm, int id) {
    Transaction transaction(dm.db);
    const Row warehouse = dm.db.Get("ck", id);
    if (warehouse.Flag("sfsc")) return;  // another till was quicker
    dm.db.Update("ck", id, {{"sfsc", 1}});
    WriteOperationLog(dm, kBusinessOperation, "删除仓库 " + warehouse.Text("mingcheng"));
    transaction.Commit();
}

void CheckWarehouseInUse(Tdm& dm, int id) {
    const std::optional<Row> deleted =
        dm.db.First("select mingcheng from ck where id = ? and sfsc = 1", {id});
    if (deleted) throw Refusal(deleted->Text("mingcheng") + "已被删除，请选择仓库");
}

}  // namespace mensaro
