/*
 * Lays out a picking window and leads the ways of adding a candidate to AddItem, which the derived
 * picker supplies. Candidates come from source_, called by Reload with the tree's category ids and
 * the search text. searched_ keeps the text of the last load and decides whether Enter in the
 * search loads or adds. source_ is empty until OfferRows has run, so nothing may reload before
 * that.
 */
#include "stock/ui/item_picker.h"

namespace mensaro {

ItemPicker::ItemPicker(Tdm& dm, const Look& look, QWidget* parent)
    : Window(look.name, look.caption, parent),
      dm_(dm),
      offered_(new DataGrid("offered", look.offered)),
      chosen_(new DataGrid("chosen", look.chosen)),
      search_bar_(new CommandBar),
      search_(NewEdit("search")),
      numbers_(new CommandBar) {
    QWidget* candidates = offered_;
    if (look.categories) {
        tree_ = ShowCategories(dm, *look.categories, new CategoryTree("tree"));
        tree_->setFixedWidth(140);
        Connect(tree_, &CategoryTree::CurrentChanged, this, [this] { Reload(); });
        candidates = SideBySide({tree_, {offered_, 1}});
    }
    search_bar_->AddField(look.search_label, search_);
    quantity_ = AddNumber("shuliang", "数量：", look.quantity);
    QPushButton* add = MakePrimary(NewButton(look.add_text, {}, [this] { AddCurrent(); }));
    QWidget* left = Stacked({{candidates, 1}, search_bar_, SideBySide({{numbers_, 1}, add})});
    Add(SideBySide({{Titled(look.offered_title, left), 3}, {Titled(look.chosen_title, chosen_), 2}}), 1);

    offered_->SteerFrom(search_);
    offered_->OnActivate([this] { AddCurrent(); });
    OnEnter(search_, [this] { EnterSearch(); });
    OnKey(Qt::Key_F3, [this] { AddCurrent(); });
    search_->setFocus();
    resize(1000, 640);
}

void ItemPicker::OfferRows(Source source) {
    source_ = std::move(source);
    Reload();
}

void ItemPicker::Reload() {
    searched_ = search_->text();
    offered_->SetRows(source_({tree_ ? tree_->CategoryIdList() : QList<int>()}, searched_));
}

NumberEdit* ItemPicker::AddNumber(const QString& name, const QString& label, const NumberShape& shape) {
    NumberEdit* edit = numbers_->AddField(label, new NumberEdit(name, shape));
    // Holds for a price field too, which shows 1 until the picker sets something else.
    edit->SetNumber(1);
    offered_->SteerFrom(edit);
    OnEnter(edit, [this] { AddCurrent(); });
    return edit;
}

NumberEdit* ItemPicker::AddPrice(const NumberShape& shape) {
    NumberEdit* price = AddNumber("danjia", "单价：", shape);
    numbers_->AddField({}, NewLabel("元"));
    return price;
}

void ItemPicker::EndSearch() {
    search_->clear();
    // searched_ still has the text of the last load. If that was empty, all candidates are on show
    // already.
    if (!searched_.isEmpty()) Reload();
}

void ItemPicker::AddCurrent() {
    if (const std::optional<Row> item = offered_->Current()) AddItem(*item);
}

// Typing "ab" and Enter loads the matches; the next Enter adds the current one, and EndSearch then
// loads everything and so empties searched_ again.
void ItemPicker::EnterSearch() {
    if (searched_.isEmpty()) return Reload();
    Guarded(this, [this] { AddCurrent(); });
    EndSearch();
}

}  // namespace mensaro
