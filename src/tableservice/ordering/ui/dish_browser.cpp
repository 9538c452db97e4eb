/*
 * Keeps a list of dishes in step with a search text, a category tree and a warehouse box, and
 * hands the current dish to the owner's callback. A change by the user in one of the three leads
 * to LoadDishes, which queries again with all of them. The current row in turn fills the quantity
 * and price edits. Constructing the browser loads nothing, so the owner has to call LoadCategories
 * and LoadDishes first.
 */
#include "tableservice/ordering/ui/dish_browser.h"

#include <QHBoxLayout>
#include <QShortcut>

#include "core/ui/choices.h"
#include "tableservice/ordering/dish_choices.h"

namespace mensaro {
namespace {

constexpr int kTreeWidth = 130;
constexpr int kNumberWidth = 72;
constexpr QColor kPackageBlue(0x1D, 0x4E, 0xB8);

}  // namespace

DishBrowser::DishBrowser(Tdm& dm, const ChoiceBox* warehouse, std::function<void(const Row&)> pick)
    : grid(new DataGrid("dishes", DishChoiceColumns({NumberColumn("zsl", "剩余数量"),
                                                     CheckColumn("sfjkc", "是否计库存")}))),
      dm_(dm),
      warehouse_(warehouse),
      pick_(std::move(pick)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(grid, 1);
    layout->addWidget(tree);
    tree->setFixedWidth(kTreeWidth);
    grid->SetRowColors([](const Row& dish) {
        return RowColors{dish.Flag("sfdb") ? kPackageBlue : QColor(), {}};
    });
    grid->SteerFrom(search);

    Connect(tree, &CategoryTree::CurrentChanged, this, [this] { LoadDishes(); });
    Connect(warehouse, &QComboBox::activated, this, [this] { LoadDishes(); });
    // textEdited and activated report only what the user does. Code that sets the text or the
    // warehouse must call LoadDishes itself.
    Connect(search, &QLineEdit::textEdited, this, [this] {
        grid->SetRows({});  // so that the first match becomes current
        LoadDishes();
    });
    Connect(grid, &DataGrid::CurrentChanged, this, [this] {
        const std::optional<Row> dish = grid->Current();
        // What was typed belongs to one dish: moving to another starts again at 1 and its list
        // price. With no current dish, an empty price has no meaning.
        quantity->setText("1");
        price->SetNumber(dish ? dish->Number("danjia") : 0);
        price->SetEmptyMeans(dish ? std::optional(dish->Number("danjia")) : std::nullopt);
    });

    const Action pick_current = [this] { PickCurrent(); };
    grid->OnActivate(pick_current);
    // A QShortcut works in the whole window by default, so F3 also picks while the focus is
    // outside the browser.
    Connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this, pick_current);
    for (NumberEdit* edit : {quantity, price}) {
        edit->setFixedWidth(kNumberWidth);
        OnEnter(edit, pick_current);
    }
}

void DishBrowser::LoadCategories() {
    FailingAs("错误的权限排序，请联系开发商。。。。", [this] { BuildCategoryTree(dm_, tree); });
}

void DishBrowser::LoadDishes() {
    DishSearch wanted = {.text = search->text().trimmed()};
    if (tree->CurrentId() != 0) wanted.categories = tree->CategoryIdList();
    grid->SetRows(OrderableDishes(dm_, warehouse_->CurrentId(), wanted));
}

void DishBrowser::PickCurrent() {
    search->selectAll();  // so that the next dish can be typed at once, also after a refusal
    // The row is copied, so it stays valid when pick_ reloads the grid.
    if (const std::optional<Row> dish = grid->Current()) pick_(*dish);
}

Columns DishChoiceColumns(const Columns& more) {
    return Columns{TextColumn("zbianhao", "编号"),       TextColumn("mingcheng", "名称"),
                   TextColumn("pinyin", "拼音"),         TextColumn("danwei", "单位"),
                   TextColumn("spfl_mingcheng", "分类"), MoneyColumn("danjia", "售价")} +
           more;
}

}  // namespace mensaro
