/*
 * Builds the list of raw materials with its edit dialog, and a separate window of theoretical
 * stock. Both lists give ShowRows a function that reads the chosen category when it runs, so a
 * reload follows the tree. Adding and editing share one dialog, which tells the two apart by the
 * id in the row it is given. Changes go through SaveMaterial and DeleteMaterial, while the stock
 * window changes no material and only shows, prints and exports its rows.
 */
#include "stock/materials/ui/material_list.h"

#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"
#include "stock/materials/materials.h"
#include "stock/materials/stocktaking.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {
namespace {

Columns MaterialColumns() {
    return {TextColumn("zbianhao", "自编号"),
            TextColumn("mingcheng", "名称"),
            TextColumn("pinyin", "拼音"),
            TextColumn("danwei", "单位"),
            TextColumn("yclfl_mingcheng", "分类名称"),
            MoneyColumn("jinjia", "进价"),
            NumberColumn("xiaxian", "库存下限")};
}

Columns StockColumns() {
    return {TextColumn("zbianhao", "商品编号").Footer("合计："), TextColumn("mingcheng", "商品名称").Count(),
            TextColumn("danwei", "单位"), NumberColumn("shuliang", "数量"), NumberColumn("xiaxian", "下限")};
}

}  // namespace

Columns OfferedMaterialColumns() {
    return {TextColumn("zbianhao", "编号"), TextColumn("mingcheng", "名称"),
            TextColumn("pinyin", "拼音"),   TextColumn("danwei", "单位"),
            MoneyColumn("jinjia", "进价"),  NumberColumn("shuliang", "库存数量")};
}

Tsp_ycl_frm::Tsp_ycl_frm(Tdm& dm, QWidget* parent)
    : CategorisedList(dm, MaterialCategories(), "sp_ycl_frm", "商品原材料表", MaterialColumns(), parent) {
    AddCommand("新增", "add", [this] { Tspycl_cz_frm(dm_, NewItem(), this).ShowModal(); });
    SetDefaultCommand(AddRowCommand(
        "修改", "edit", [this](const Row& material) { Tspycl_cz_frm(dm_, material, this).ShowModal(); }));
    AddRowCommand("删除", "delete", [this](const Row& material) {
        if (Confirm(this, kDeleteQuestion)) DeleteMaterial(dm_, material.Id());
    });
    // The right is checked inside a function, so the check uses the rights that hold when it is
    // called, not those at the time the window was built.
    AddGridCommands([this] { dm_.Require(Right::ExportDishes); });
    ShowRows([this] { return ListMaterials(dm_, Category()); });
}

Tspycl_cz_frm::Tspycl_cz_frm(Tdm& dm, const Row& material, QWidget* parent)
    : FormDialog("spycl_cz_frm", "商品原材料操作", parent) {
    Form& form = Fields();
    form.Required(form.AddText("zbianhao", "编    号："));
    MakeEditable(form.AddPinyin("拼    音：", form.Required(form.AddText("mingcheng", "商品名称："))));
    form.Add("单    位：", NewUnitBox(MaterialUnits(dm)));
    auto* category = new ChosenEdit("spfl", "查找", [this, &dm] { return Tyclfl_list_frm(dm, this).Pick(); });
    form.Required(form.Add("分    类：", category));
    form.Add("进货价格：", NewUnsignedEdit("jinjia")->SetEmptyMeans(0));  // as 0 can be typed
    form.Add("库存下限：", NewUnsignedEdit("xiaxian", "0", NumberShape::Quantity())->SetEmptyMeans(0));
    // Rounds a copy, because `material` belongs to the caller. A new material need not carry these
    // numbers, so Has skips them.
    Row shown = material;  // typed with two decimals once
    for (const char* number : {"jinjia", "xiaxian"}) {
        if (material.Has(number)) shown.Set(number, RoundTo(material.Number(number)));
    }
    form.Load(shown);
    // The category box is called spfl, which is not one of the columns set here, so it is filled
    // by hand from the pair yclfl_id and yclfl_mingcheng after the form has loaded.
    category->Set(material.Optional("yclfl_id").Int(), material.Optional("yclfl_mingcheng").Text());
    // The id is kept by value, so accepting does not depend on the caller's row. CheckNumbers
    // comes first, so that a number it refuses stops the save. The category then goes back under
    // its two column names, the reverse of the filling above.
    OnAccept([&dm, &form, category, id = material.Optional("id").Int()] {
        form.CheckNumbers();
        SaveMaterial(
            dm, id,
            form.Entered().With({{"yclfl_id", category->Id()}, {"yclfl_mingcheng", category->Text()}}));
    });
}

Tycl_kc_frm::Tycl_kc_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "ycl_kc_frm", "原材料库存", StockColumns(), parent) {
    // A function instead of a finished report: each click collects the rows that the grid shows at
    // that moment, so print and design follow the current category and search.
    const auto report = [this] { return Report{"库存", {}, {{kMainDataset, Grid().ShownRows()}}}; };
    Bar().AddButton("打印", "print", [this, &dm, report] { PreviewReport(dm, report(), this); });
    Bar().AddButton("打印设计", "design", [this, &dm, report] { DesignReport(dm, report(), this); });
    Bar().AddButton("导出", "export", [this] { ExportGrid(Grid()); });
    QLineEdit* search = AddSearch("查询条件：");
    CategoryTree* tree = ShowCategories(dm, MaterialCategories(), AddTree());
    ShowRows([&dm, tree, search] { return ListMaterialStock(dm, {tree->CategoryIdList()}, search->text()); });
}

}  // namespace mensaro
