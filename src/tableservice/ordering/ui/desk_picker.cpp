// Picking dishes with the keyboard: type a few initials, press Enter.

#include "platform/ui/form.h"
#include "platform/ui/grid_commands.h"
#include "stock/menu/ui/dish_dialog.h"
#include "tableservice/ordering/ui/dish_browser.h"
#include "tableservice/ordering/ui/dish_dialogs.h"
#include "tableservice/ordering/ui/dish_picker.h"

namespace mensaro {
namespace {

constexpr char kLayoutSection[] = "xzxf_frm";

// Adds the desk's search bar, remark and buttons around a DishBrowser, which does the listing and
// decides when a dish is picked. Pick then turns the edits into an order line for the owner's
// handler. The buttons and the remark come from member initialisers, so they exist before the
// constructor's body places them.
class DeskPicker : public DishPicker {
public:
    DeskPicker(Tdm& dm, ChoiceBox* cbbck, Handler on_pick)
        : dm_(dm),
          on_pick_(std::move(on_pick)),
          dishes_(new DishBrowser(dm, cbbck, [this](const Row& dish) { Pick(dish); })) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(NewSearchBar());
        layout->addWidget(NewEditPanel(cbbck));
        layout->addWidget(dishes_, 1);
        SetUpGrid(dishes_->grid);

        // Tab leads from the search straight to the quantity, and to these two last.
        for (QPushButton* button : {quick_dish_, details_}) {
            button->setFocusPolicy(Qt::TabFocus);
            // Each call puts its button directly behind the tree, so the later one ends up first:
            // tree, details_, quick_dish_.
            setTabOrder(dishes_->tree, button);
        }
    }

    // The last party's category must not hide what is typed for this one.
    void BuildDishCategoryPanel() override {
        // Clearing by code does not emit textEdited, so it loads nothing by itself. Id 0 means no
        // category limit in LoadDishes, and the explicit load at the end does not depend on the
        // tree reporting a change.
        dishes_->search->clear();
        dishes_->LoadCategories();
        dishes_->tree->SelectId(0);
        dishes_->LoadDishes();
        dishes_->search->setFocus();
    }

    void RefreshDishList() override { dishes_->LoadDishes(); }

private:
    QWidget* NewSearchBar() {
        QLineEdit* search = dishes_->search;
        search->setPlaceholderText("编号、名称或拼音；回车点菜，Ctrl+回车确定");
        OnEnter(search, [this, search] {
            // Pick empties the search, so a second Enter does not order the current dish again.
            if (!search->text().isEmpty()) dishes_->PickCurrent();
        });
        return SideBySide({NewLabel("查找："), {search, 1}, details_, quick_dish_});
    }

    QWidget* NewEditPanel(ChoiceBox* cbbck) {
        return SideBySide({NewLabel("数量："),
                           dishes_->quantity,
                           NewLabel("单价："),
                           dishes_->price,
                           NewLabel("备注："),
                           {remark_, 1},
                           NewLabel("仓库："),
                           cbbck,
                           NewButton("添加(F3)", "", [this] { dishes_->PickCurrent(); })});
    }

    void SetUpGrid(DataGrid* grid) {
        auto* menu = new QMenu(this);
        AddAction(menu, "保存表格布局", [this, grid] { SaveGridLayout(dm_, *grid, kLayoutSection); });
        grid->SetPopup(menu);
        SetupGrid(dm_, *grid, kLayoutSection);
        // The details button shows only while the current dish is a package (sfdb). ShowPackage
        // relies on this.
        Connect(grid, &DataGrid::CurrentChanged, this,
                [this, grid] { details_->setVisible(grid->Current() && grid->Current()->Flag("sfdb")); });
    }

    void Pick(const Row& dish) {
        // The edits are read before anything is reloaded, because a new current row resets
        // quantity and price. When the handler throws, the lines below are skipped and the typed
        // search stays for another try. The remark is not cleared here.
        on_pick_(dish, {.sp_id = dish.Id(),
                        .shuliang = ReadLineQuantity(dishes_->quantity->text()),
                        .danjia = dishes_->price->CheckedNumber(kWrongLinePrice),
                        .bz = remark_->text()});
        dishes_->search->clear();
        dishes_->LoadDishes();
        // Someone picking in the list keeps the focus there; from anywhere else it returns to the
        // search for the next dish.
        if (!dishes_->grid->View()->hasFocus()) dishes_->search->setFocus();
    }

    void ShowPackage() {
        // Dereferences the current row without a test, so it must be reached only through the
        // button that SetUpGrid hides when there is none.
        const Row dish = *dishes_->grid->Current();
        Tdbsp_ckxx_frm(dm_, dish.Text("mingcheng"), dish.Id(), window()).ShowModal();
    }

    void AddQuickDishes() {
        QuickAddDishes(dm_, *dishes_->tree, window());
        // An old search text could hide the dishes just added. The categories are reloaded before
        // the dishes, because the tree's selection limits the list.
        dishes_->search->clear();
        dishes_->LoadCategories();
        dishes_->LoadDishes();
    }

    Tdm& dm_;
    const Handler on_pick_;
    DishBrowser* const dishes_;
    QLineEdit* const remark_ = NewEdit("bz", kLineRemarkLength);
    QPushButton* const details_ = NewButton("商品明细", "list", [this] { ShowPackage(); });
    QPushButton* const quick_dish_ = NewButton("新增商品", "add", [this] { AddQuickDishes(); });
};

}  // namespace

DishPicker* NewDeskPicker(Tdm& dm, ChoiceBox* cbbck, DishPicker::Handler on_pick) {
    return new DeskPicker(dm, cbbck, std::move(on_pick));
}

}  // namespace mensaro
