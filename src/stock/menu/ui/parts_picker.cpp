#include "stock/menu/ui/parts_picker.h"

#include "stock/menu/dishes.h"

namespace mensaro {
namespace {

Columns DishAnd(const Columns& more) {
    return Columns{TextColumn("zbianhao", "编号"), TextColumn("mingcheng", "名称"),
                   TextColumn("danwei", "单位")} +
           more;
}

}  // namespace

Tdbmx_list_frm::Tdbmx_list_frm(Tdm& dm, const Rows& parts, QWidget* parent)
    : ItemPicker(
          dm,
          {.name = "dbmx_list_frm",
           .caption = "添加组合商品明细",
           .offered_title = "单品清单",
           .offered = DishAnd({MoneyColumn("avgprice", "成本价")}),
           .chosen_title = "当前项目合成清单",
           .chosen = DishAnd({NumberColumn("shuliang", "数量").Editable(), MoneyColumn("avgprice", "成本")}),
           .search_label = "简码/拼音："},
          parent) {
    chosen_->SetRows(parts);
    chosen_->OnEdit([](Row& part, const QString&) {
        if (part.IsNull("shuliang") || part.Number("shuliang") < 0) throw Refusal("请填写正确的数量");
    });
    AddButton("删除", [this] { chosen_->Remove(chosen_->CurrentIndex()); });
    AddButton("关闭", [this] { accept(); });
    OfferRows([&dm](const CategoryFilter&, const QString& search) { return ListSingleDishes(dm, search); });
}

void Tdbmx_list_frm::done(int result) {
    chosen_->FinishEditing();
    ItemPicker::done(result);
}

void Tdbmx_list_frm::AddItem(const Row& dish) {
    EndSearch();
    if (Ints(Parts(), "id").contains(dish.Id())) throw Refusal("该商品已经添加过，不能再次添加");
    if (quantity_->Number() < 0) throw Refusal("请填写正确的数量");
    chosen_->Append(dish.With({{"shuliang", quantity_->Parsed().value_or(1)}}));
    quantity_->SetNumber(1);
}

}  // namespace mensaro
