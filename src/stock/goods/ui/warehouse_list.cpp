#include "stock/goods/ui/warehouse_list.h"

#include "stock/goods/warehouses.h"

namespace mensaro {
namespace {

Columns WarehouseColumns() {
    return {TextColumn("mingcheng", "仓库名称"), TextColumn("pinyin", "拼音"),
            TextColumn("lianxiren", "联系人"),   TextColumn("dianhua", "电话"),
            TextColumn("shouji", "手机"),        TextColumn("dizhi", "地址")};
}

}  // namespace

Tck_frm::Tck_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "ck_frm", "仓库设置", WarehouseColumns(), parent) {
    AddCommand("新增", "add", [this, &dm] { Tck_cz_frm(dm, {}, this).ShowModal(); });
    SetDefaultCommand(AddRowCommand("修改", "edit", [this, &dm](const Row& warehouse) {
        dm.Require(Right::ModifyWarehouse);
        Tck_cz_frm(dm, warehouse, this).ShowModal();
    }));
    AddRowCommand("删除", "delete", [this, &dm](const Row& warehouse) {
        dm.Require(Right::DeleteWarehouse);
        if (Confirm(this, kDeleteQuestion)) DeleteWarehouse(dm, warehouse.Id());
    });
    AddGridCommands([&dm] { dm.Require(Right::ExportWarehouses); });
    ShowRows([&dm] { return ListWarehouses(dm); });
}

Tck_cz_frm::Tck_cz_frm(Tdm& dm, const Row& warehouse, QWidget* parent)
    : FormDialog("ck_cz_frm", "仓库信息编辑", parent) {
    Form& form = Fields();
    form.AddPinyin("拼音：", form.Required(form.AddText("mingcheng", "仓库名称：")));
    form.AddText("lianxiren", "联系人：");
    form.AddText("dianhua", "电话：");
    form.AddText("shouji", "手机：");
    form.AddText("dizhi", "地址：");
    form.Load(warehouse);
    OnAccept([&dm, &form, id = warehouse.Optional("id").Int()] { SaveWarehouse(dm, id, form.Entered()); });
}

}  // namespace mensaro
