// Picking dishes by finger: category buttons above a grid of dish buttons.
#include <QMouseEvent>
#include <QPainter>

#include "core/lookups.h"
#include "tableservice/map/ui/category_buttons.h"
#include "tableservice/map/ui/cell_grid.h"
#include "tableservice/ordering/dish_choices.h"
#include "tableservice/ordering/ui/dish_picker.h"
#include "tableservice/ordering/ui/keypads.h"

namespace mensaro {
namespace {

// Dishes are painted as cells of one grid rather than made as separate buttons. selected_ is an
// index into dishes_, or -1 for none, and a tap is a press and a release on the same cell.
class DishTiles : public CellGrid {
public:
    explicit DishTiles(std::function<void(Row)> on_tap)
        : CellGrid("Mgrid1", {120, 60}), on_tap_(std::move(on_tap)) {}

    void SetDishes(const Rows& dishes) {
        dishes_ = dishes;
        // The old index would point at a different dish in the new list.
        selected_ = -1;
        SetCount(static_cast<int>(dishes.size()));
        ScrollToTop(0);
    }

protected:
    void PaintCell(QPainter& painter, const QRect& cell, int index) const override {
        if (index >= dishes_.size()) return;
        const bool selected = index == selected_;
        painter.setPen(selected ? colors::kAccent : colors::kLine.darker(112));
        painter.setBrush(selected ? colors::kAccent : Qt::white);
        painter.drawRoundedRect(QRectF(cell).adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);

        // In a 120 x 60 cell the name gets 112 x 26 pixels, from 6 to 32 down, and the price the
        // 22 pixels from 32 to 54, so the two meet without overlapping.
        const QRect name = cell.adjusted(4, 6, -4, -28);
        const QString text = dishes_[index].Text("mingcheng");
        QFont font = painter.font();
        // Seven full-width characters at 15 pixels take about 105 of the 112 available; an eighth
        // would need 120, hence the smaller size.
        font.setPixelSize(text.size() <= 7 ? 15 : 12);  // nine characters fit
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(selected ? Qt::white : colors::kInk);
        painter.drawText(name, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, name.width()));
        // The painter still holds the bold font of the name; the price is drawn in the widget's
        // own.
        painter.setFont(this->font());
        painter.setPen(selected ? Qt::white : colors::kAlert);
        painter.drawText(cell.adjusted(4, 32, -4, -6), Qt::AlignCenter,
                         "￥" + FormatMoney(dishes_[index].Number("danjia")));
    }

    void mousePressEvent(QMouseEvent* event) override {
        // A press only highlights; a button other than the left one clears the selection, so its
        // release picks nothing.
        selected_ = event->button() == Qt::LeftButton ? IndexAt(event->pos()) : -1;
        viewport()->update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Sliding to another cell before letting go cancels the tap. on_tap_ takes its Row by
        // value, so the pick keeps its dish even if SetDishes replaces the list while a dialog is
        // open.
        if (selected_ >= 0 && selected_ == IndexAt(event->pos()))
            Guarded(this, [this] { on_tap_(dishes_[selected_]); });
    }

private:
    const std::function<void(Row)> on_tap_;
    Rows dishes_;
    int selected_ = -1;
};

class TouchPicker : public DishPicker {
public:
    TouchPicker(Tdm& dm, ChoiceBox* cbbck, Handler on_pick)
        : dm_(dm), cbbck_(cbbck), on_pick_(std::move(on_pick)) {
        // The box is not shown in touch mode, but it still holds the warehouse id that Show reads.
        cbbck_->setParent(this);
        cbbck_->hide();
        const auto button = [](const QString& text, const QString& icon, Action action) {
            QPushButton* made = NewButton(text, icon, std::move(action));
            SetRole(made, "touch");
            return Stretched(made, 1);
        };
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(buttons_);
        layout->addWidget(tiles_, 1);
        // The last button closes the window without accepting, so the visit's lines are taken
        // back. The refresh button rereads the categories as well as the dishes.
        layout->addWidget(SideBySide({button("刷新", "refresh", [this] { BuildDishCategoryPanel(); }),
                                      button("查找", "search", [this] { Search(); }),
                                      button("上一页", "arrow-up", [this] { tiles_->ScrollPages(-1); }),
                                      button("下一页", "arrow-down", [this] { tiles_->ScrollPages(1); }),
                                      button("退出", "close", [this] { window()->close(); })}));
    }

    void BuildDishCategoryPanel() override {
        categories_ = DishCategories(dm_);
        Rows top_level = categories_;
        // Only categories with pid 0 get a button. categories_ keeps every level, because
        // ShowCategory looks up the children of the chosen one in it.
        top_level.removeIf([](const Row& category) { return category.Int("pid") != 0; });
        buttons_->BuildCategoryButtons(top_level);
        ShowCategory();
    }

private:
    void Show(const DishSearch& search) {
        tiles_->SetDishes(OrderableDishes(dm_, cbbck_->CurrentId(), search));
    }

    void ShowCategory() {
        const std::optional<Row> category = buttons_->Current();
        Show({.categories = category ? ChildCategoryIds(categories_, category->Id()) : QList<int>()});
    }

    void Search() {
        Tjianpan_frm keyboard(window());
        // Searches by code or pinyin and passes no category, so the chosen button does not narrow
        // the result.
        if (keyboard.ShowModal()) Show({.text = keyboard.Typed(), .columns = {"zbianhao", "pinyin"}});
    }

    void Pick(const Row& dish) {
        // The bill and warehouse are left for the receiver of on_pick_ to fill in. With Choose
        // off, quantity and remark keep the defaults of NewOrderLine.
        NewOrderLine line = {.sp_id = dish.Id(), .danjia = dish.Number("danjia")};
        if (dm_.ini.ReadBool("Screen", "Choose")) {
            Txzxf_choose_frm keypad(dm_, dish.Text("mingcheng"), dish.Number("danjia"), window());
            // Leaving the keypad without confirming drops the pick, and nothing is written.
            if (!keypad.ShowModal()) return;
            line.shuliang = keypad.Quantity();
            line.bz = keypad.Remark();
        }
        on_pick_(dish, line);
    }

    Tdm& dm_;
    ChoiceBox* const cbbck_;
    const Handler on_pick_;
    Rows categories_;
    // Both widgets are created by these initializers, before the constructor body puts them into
    // the layout.
    CategoryButtons* const buttons_ = new CategoryButtons([this] { ShowCategory(); });
    DishTiles* const tiles_ = new DishTiles([this](const Row& dish) { Pick(dish); });
};

}  // namespace

DishPicker* NewTouchPicker(Tdm& dm, ChoiceBox* cbbck, DishPicker::Handler on_pick) {
    return new TouchPicker(dm, cbbck, std::move(on_pick));
}

}  // namespace mensaro
