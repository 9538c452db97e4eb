/*
 * Joins a DishForm and a DishPictureEdit in a dialog with two tabs. On accept the dish is saved
 * first, because saving yields the id under which the picture is then stored. In QuickAdd mode
 * another button saves in the same order and then empties the form, so that one showing can add
 * several dishes.
 */
#include "stock/menu/ui/dish_dialog.h"

#include <QTabWidget>

#include "stock/menu/dishes.h"
#include "stock/ui/category_editing.h"

namespace mensaro {
namespace {

// Runs before a loaded picture is taken. Nothing is scaled, so a picture with the right
// proportions but another size is refused too.
void CheckTabletSize(const QImage& picture) {
    if (picture.size() != kLargeDishPicture) throw Refusal("系统只支持分辨率为1024×660的图片。");
}

}  // namespace

Tsp_cz_frm::Tsp_cz_frm(Tdm& dm, const Row& dish, Mode mode, QWidget* parent)
    : FormDialog("sp_cz_frm", "商品信息编辑", parent),
      dm_(dm),
      form_(new DishForm(dm, DishForm::Kind::Single, dish)),
      picture_(new DishPictureEdit(dm, dish.Optional("id").Int(), DishPicture::Large, CheckTabletSize)) {
    auto* pages = Add(new QTabWidget, 1);
    QLabel* unit_note = NewLabel("某商品的计量单位，第一次手工输入，之后可以选择。", "hint");
    pages->addTab(PaddedPage(Stacked({{form_, 1}, unit_note})), "商品信息");
    QLabel* note = NewLabel("注意：为了保证在平板上的显示效果，系统只支持分辨率为1024×660的图片。", "hint");
    pages->addTab(PaddedPage(Stacked({{picture_, 1}, note})), "图片信息");

    if (mode == Mode::QuickAdd) {
        // Relies on the form being of Kind::Single, since a package form has no stock box to
        // disable.
        form_->ForbidStock();
        AddButton("继续增加", [this, pages] {
            AddQuickly("快速增加商品失败！请检查输入的信息是否错误。");
            pages->setCurrentIndex(0);
            // Without this the picture of the dish just added would be stored for the next one as
            // well.
            picture_->SetPicture({});
            form_->StartNext();
        });
    }
    QPushButton* ok = OnAccept([this, mode, id = dish.Optional("id").Int()] {
        if (mode == Mode::QuickAdd) return AddQuickly("快速增加商品失败！");
        picture_->Store(SaveDish(dm_, id, form_->Dish()));
    });
    OnEnter(form_->MemberPrice(), [ok] { ok->setFocus(); });
    form_->setFocus();
}

// The failure text covers only the adding of the dish; Store runs after it and reports its own
// failures.
void Tsp_cz_frm::AddQuickly(const QString& failure) {
    picture_->Store(FailingAs(failure, [&] { return AddQuickDish(dm_, form_->Dish()); }));
}

void QuickAddDishes(Tdm& dm, const CategoryTree& tree, QWidget* parent) {
    Tsp_cz_frm(dm, PresetCategory(DishListCategories(), tree), Tsp_cz_frm::Mode::QuickAdd, parent)
        .ShowModal();
}

}  // namespace mensaro
