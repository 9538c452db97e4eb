/*
 * Shows a modal picker that starts from a document's existing lines and lets the user append
 * priced lines for goods or materials. A derived constructor passes the columns and the proposed
 * price field to DocumentLinePicker, then hands OfferRows the query for candidates. Selecting a
 * candidate presets quantity and price, AddItem turns it into a line, and Pick returns the chosen
 * grid's rows. The existing lines stay at the front of that grid, and their count marks where the
 * new ones begin.
 */
#include "stock/documents/ui/line_picker.h"

#include "core/ui/choices.h"
#include "stock/documents/ui/line_dialog.h"
#include "stock/goods/stock_levels.h"
#include "stock/materials/materials.h"
#include "stock/materials/ui/material_list.h"

namespace mensaro {
namespace {

constexpr char kChosenTitle[] = "已经选定的商品，请核对。";
constexpr char kAddText[] = "采购(F3)";

Columns GoodsColumns() {
    return {TextColumn("zbianhao", "编号"), TextColumn("mingcheng", "名称"), TextColumn("danwei", "单位"),
            MoneyColumn("avgprice", "成本价"), NumberColumn("zsl", "当前库存")};
}

}  // namespace

// The price field is captured by copy, because the derived classes pass a literal whose temporary
// QString is gone before the handler runs.
DocumentLinePicker::DocumentLinePicker(Tdm& dm, const WareColumns& ware, const Look& look,
                                       const QString& price_field, const Rows& lines, QWidget* parent)
    : ItemPicker(dm, look, parent),
      ware_(ware),
      earlier_lines_(lines.size()),
      price_(AddPrice(DocumentLine::PriceShape())) {
    quantity_->SetShape(DocumentLine::QuantityShape());
    chosen_->SetRows(lines);
    // A cost price may have more decimals than a line's price takes.
    Connect(offered_, &DataGrid::CurrentChanged, this, [this, price_field] {
        // Every change of candidate starts again from quantity 1 and the proposed price, so
        // nothing typed for the previous item carries over.
        quantity_->SetNumber(1);
        price_->SetNumber(
            price_->Shape().Round(offered_->Current().value_or(Row()).Optional(price_field).Number()));
    });
    AddLineCommands();
}

Rows DocumentLinePicker::Pick() {
    ShowModal();
    return chosen_->AllRows();
}

void DocumentLinePicker::AddLineCommands() {
    AddButton("修改", [this] { EditCurrentLine(dm_, ware_, *chosen_); });
    AddButton("删除", [this] {
        if (chosen_->IsEmpty()) return;
        // Existing lines are loaded first and new ones appended, so the index tells them apart:
        // with 3 earlier lines, index 2 is refused and index 3 can be removed.
        if (chosen_->CurrentIndex() < earlier_lines_) throw Refusal("不能删除上次的添加记录");
        chosen_->Remove(chosen_->CurrentIndex());
    });
    MakePrimary(AddButton("保存", [this] { accept(); }));
    AddButton("取消", [this] {
        // Pick reads the grid even after a cancel, so the lines added here have to be cut off
        // before closing.
        chosen_->SetRows(chosen_->AllRows().first(earlier_lines_));
        reject();
    });
}

void DocumentLinePicker::AddItem(const Row& item) {
    // Earlier lines count as duplicates too, since all rows of the chosen grid are compared.
    if (Ints(chosen_->AllRows(), "id").contains(item.Id())) throw Refusal("已经添加过该商品，不能重复添加");
    Row line = {{"id", item.Id()},
                {"spmc", item["mingcheng"]},
                {"spdw", item["danwei"]},
                {"danjia", price_->CheckedNumber()},
                {"shuliang", quantity_->CheckedNumber("请填写正确的数量")}};
    // Only the goods picker sets a warehouse; material lines get no ck_id or ckmc.
    if (warehouse_) line.Set("ck_id", warehouse_->CurrentId()).Set("ckmc", warehouse_->currentText());
    chosen_->Append(PricedLine(ware_, line));
}

Txzsp_list_frm::Txzsp_list_frm(Tdm& dm, const Rows& lines, QWidget* parent)
    : DocumentLinePicker(dm, GoodsPurchases().forth.ware,
                         {.name = "xzsp_list_frm",
                          .caption = "新增商品",
                          .offered_title = "待选----计库存商品",
                          .offered = GoodsColumns(),
                          .chosen_title = kChosenTitle,
                          .chosen = DocumentLineColumns(),
                          .add_text = kAddText,
                          .categories = &DishListCategories()},
                         "avgprice", lines, parent) {
    warehouse_ = search_bar_->AddField("入库仓库：",
                                       FillWarehouseCombo(dm, new ChoiceBox("ck_id"))->ChooseFirstIfNone());
    if (warehouse_->count() == 0) throw Refusal("请先添加仓库信息");
    // The stock shown for each candidate belongs to the selected warehouse, so another choice
    // needs a new query.
    Connect(warehouse_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    OfferRows([this](const CategoryFilter& category, const QString& search) {
        return ListCountedGoods(dm_, warehouse_->CurrentId(), category, search);
    });
}

Tjhycl_list_frm::Tjhycl_list_frm(Tdm& dm, const Rows& lines, QWidget* parent)
    : DocumentLinePicker(dm, MaterialPurchases().forth.ware,
                         {.name = "jhycl_list_frm",
                          .caption = "原材料进货",
                          .offered_title = "待选原材料",
                          .offered = OfferedMaterialColumns(),
                          .chosen_title = kChosenTitle,
                          .chosen = DocumentLineColumns(),
                          .add_text = kAddText,
                          .categories = &MaterialCategories()},
                         "jinjia", lines, parent) {
    OfferRows([&dm](const CategoryFilter& category, const QString& search) {
        return ListMaterials(dm, category, search);
    });
}

}  // namespace mensaro
