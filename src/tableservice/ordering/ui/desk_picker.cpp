// Picking dishes with the keyboard: type a few initials, press Enter.
#include <QRegularExpressionValidator>
#include <QShortcut>

#include "core/ui/choices.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_commands.h"
#include "stock/menu/ui/dish_dialog.h"
#include "tableservice/ordering/dish_choices.h"
#include "tableservice/ordering/ui/dish_dialogs.h"
#include "tableservice/ordering/ui/dish_picker.h"

namespace mensaro {
namespace {

constexpr char kLayoutSection[] = "xzxf_frm";
constexpr int kRemarkLength = 240;
constexpr QColor kPackageBlue(0x1D, 0x4E, 0xB8);

class DeskPicker : public DishPicker {
public:
    DeskPicker(Tdm& dm, ChoiceBox* cbbck, Handler on_pick)
        : dm_(dm), cbbck_(cbbck), on_pick_(std::move(on_pick)) {
        tree_->setFixedWidth(130);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(NewSearchBar());
        layout->addWidget(NewEditPanel());
        layout->addWidget(SideBySide({{SetUpGrid(), 1}, tree_}), 1);

        Connect(tree_, &CategoryTree::CurrentChanged, this, [this] { RefreshDishList(); });
        Connect(cbbck_, &QComboBox::activated, this, [this] { RefreshDishList(); });
        Connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this, [this] { Pick(); });
    }

    void BuildDishCategoryPanel() override {
        FailingAs("错误的权限排序，请联系开发商。。。。", [this] { BuildCategoryTree(dm_, tree_); });
        search_->clear();
        RefreshDishList();
        search_->setFocus();
    }

    void RefreshDishList() override {
        DishSearch search = {.text = search_->text().trimmed()};
        if (tree_->CurrentId() != 0) search.categories = tree_->CategoryIdList();
        grid_->SetRows(OrderableDishes(dm_, cbbck_->CurrentId(), search));
    }

private:
    QWidget* NewSearchBar() {
        search_->setPlaceholderText("编号、名称或拼音；回车点菜，Ctrl+回车确定");
        grid_->SteerFrom(search_);
        Connect(search_, &QLineEdit::textEdited, this, [this] {
            grid_->SetRows({});  // so that the first match becomes current
            RefreshDishList();
        });
        OnEnter(search_, [this] {
            if (!search_->text().isEmpty()) Pick();
        });
        QPushButton* quick_dish = NewButton("新增商品", "add", [this] {
            QuickAddDishes(dm_, *tree_, window());
            BuildDishCategoryPanel();
        });
        for (QPushButton* button : {details_, quick_dish}) button->setFocusPolicy(Qt::NoFocus);
        return SideBySide({NewLabel("查找："), {search_, 1}, details_, quick_dish});
    }

    QWidget* NewEditPanel() {
        for (NumberEdit* edit : {quantity_, price_}) {
            edit->setFixedWidth(66);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]{0,10}"), edit));
            OnEnter(edit, [this] { Pick(); });
        }
        return SideBySide({NewLabel("数量："),
                           quantity_,
                           NewLabel("单价："),
                           price_,
                           NewLabel("备注："),
                           {remark_, 1},
                           NewLabel("仓库："),
                           cbbck_,
                           NewButton("添加(F3)", "", [this] { Pick(); })});
    }

    DataGrid* SetUpGrid() {
        auto* menu = new QMenu(this);
        AddAction(menu, "保存表格布局", [this] { SaveGridLayout(dm_, *grid_, kLayoutSection); });
        grid_->SetPopup(menu);
        grid_->SetRowColors([](const Row& dish) {
            return RowColors{dish.Flag("sfdb") ? kPackageBlue : QColor(), {}};
        });
        grid_->OnActivate([this] { Pick(); });
        SetupGrid(dm_, *grid_, kLayoutSection);
        Connect(grid_, &DataGrid::CurrentChanged, this, [this] {
            const Row dish = grid_->Current().value_or(Row());
            quantity_->setText("1");
            price_->SetNumber(dish.Optional("danjia").Number());
            details_->setVisible(dish.Optional("sfdb").Flag());
        });
        return grid_;
    }

    void Pick() {
        const std::optional<Row> dish = grid_->Current();
        if (!dish) return;
        on_pick_(*dish, {.sp_id = dish->Id(),
                         .shuliang = quantity_->Number(),
                         .danjia = price_->Parsed().value_or(dish->Number("danjia")),
                         .bz = remark_->text()});
        search_->clear();
        RefreshDishList();
        if (!grid_->View()->hasFocus()) search_->setFocus();
    }

    void ShowPackage() {
        const Row dish = *grid_->Current();
        Tdbsp_ckxx_frm(dm_, dish.Text("mingcheng"), dish.Id(), window()).ShowModal();
    }

    Tdm& dm_;
    ChoiceBox* const cbbck_;
    const Handler on_pick_;
    QLineEdit* const search_ = NewEdit("search");
    NumberEdit* const quantity_ = new NumberEdit("shuliang");
    NumberEdit* const price_ = new NumberEdit("danjia");
    QLineEdit* const remark_ = NewEdit("bz", kRemarkLength);
    QPushButton* const details_ = NewButton("商品明细", "list", [this] { ShowPackage(); });
    DataGrid* const grid_ = new DataGrid("dishes", OrderableDishColumns());
    CategoryTree* const tree_ = new CategoryTree("tree");
};

}  // namespace

DishPicker* NewDeskPicker(Tdm& dm, ChoiceBox* cbbck, DishPicker::Handler on_pick) {
    return new DeskPicker(dm, cbbck, std::move(on_pick));
}

}  // namespace mensaro
