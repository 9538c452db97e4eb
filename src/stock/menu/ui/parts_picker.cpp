/*
 * Sets up the general ItemPicker for the parts of a package: single dishes on offer, and a chosen
 * list that starts with the parts passed in. Choosing a dish leads to AddItem, which appends it
 * with the quantity entered. The caller reads Parts() after the window closes.
 */
#include "stock/menu/ui/parts_picker.h"

#include "stock/menu/dishes.h"

namespace mensaro {
namespace {

constexpr char kWrongQuantity[] = "请填写正确的数量";

// A part of nothing would be sold without stock or cost.
NumberShape PartShape() {
    return NumberShape::Quantity().Positive();
}

Columns DishAnd(const Columns& more) {
    return Columns{TextColumn("zbianhao", "编号"), TextColumn("mingcheng", "名称"),
                   TextColumn("danwei", "单位")} +
           more;
}

}  // namespace

Tdbmx_list_frm::Tdbmx_list_frm(Tdm& dm, const Rows& parts, QWidget* parent)
    : ItemPicker(dm,
                 {.name = "dbmx_list_frm",
                  .caption = "添加组合商品明细",
                  .offered_title = "单品清单",
                  .offered = DishAnd({MoneyColumn("avgprice", "成本价")}),
                  .chosen_title = "当前项目合成清单",
                  .chosen = DishAnd(
                      {NumberColumn("shuliang", "数量", PartShape()).Editable().RefusedWith(kWrongQuantity),
                       MoneyColumn("avgprice", "成本")}),
                  .search_label = "简码/拼音：",
                  .quantity = PartShape()},
                 parent) {
    chosen_->SetRows(parts);
    AddButton("删除", [this] { chosen_->Remove(chosen_->CurrentIndex()); });
    AddButton("关闭", [this] { accept(); });
    // The category filter is ignored; only the search text narrows the offer.
    OfferRows([&dm](const CategoryFilter&, const QString& search) { return ListSingleDishes(dm, search); });
}

// Accepting and rejecting both end here, so a quantity still being typed in the chosen list gets
// into Parts() whichever way the window closes.
void Tdbmx_list_frm::done(int result) {
    chosen_->FinishEditing();
    ItemPicker::done(result);
}

void Tdbmx_list_frm::AddItem(const Row& dish) {
    EndSearch();
    // Each dish appears once among the parts; to have more of it, its quantity in the chosen list
    // is edited.
    if (Ints(Parts(), "id").contains(dish.Id())) throw Refusal("该商品已经添加过，不能再次添加");
    // An empty quantity is one portion.
    if (!quantity_->IsBlank() && !quantity_->Checked()) throw Refusal(kWrongQuantity);
    // Unusable text was refused above, so only an empty field falls back to 1; a typed 3 is taken
    // as 3. The field then returns to 1 for the next dish.
    chosen_->Append(dish.With({{"shuliang", quantity_->Parsed().value_or(1)}}));
    quantity_->SetNumber(1);
}

}  // namespace mensaro
