/*
 * Combines the dish form, the grid of parts and two picture editors. The grid holds the working
 * list of parts: the picker starts from its rows and hands back the changed ones, and they are
 * written only on accept. The package is then saved before its pictures, which need its id.
 */
#include "stock/menu/ui/package_dialog.h"

#include <QTabWidget>

#include "stock/menu/dishes.h"
#include "stock/menu/ui/dish_picture_edit.h"
#include "stock/menu/ui/parts_picker.h"

namespace mensaro {
namespace {

Columns PartColumns() {
    return {TextColumn("zbianhao", "编号"),   TextColumn("mingcheng", "名称"),
            TextColumn("danwei", "单位"),     TextColumn("spfl_mingcheng", "分类"),
            NumberColumn("shuliang", "数量"), MoneyColumn("avgprice", "成本价")};
}

// Without an id the copy counts as a new package, and the three dropped flags fall back to the
// form's defaults. A package named 套餐 becomes 复制 套餐.
Row CopyOf(const Row& package) {
    return package.Without({"id", "IsJiFen", "IsFanQuan", "IsTingYong"})
        .Set("mingcheng", "复制 " + package.Text("mingcheng"));
}

}  // namespace

Tdbsp_frm::Tdbsp_frm(Tdm& dm, const Row& package, Mode mode, QWidget* parent)
    : FormDialog("dbsp_frm", "添加组合商品", parent), parts_(new DataGrid("parts", PartColumns())) {
    const Row shown = mode == Mode::Copy ? CopyOf(package) : package;
    // Without an id, as for a copy, both picture editors start empty.
    const int id = shown.Optional("id").Int();
    auto* form = new DishForm(dm, DishForm::Kind::Package, shown);
    // Uses the id of the row passed in, because shown has lost it when copying.
    parts_->SetRows(PackageParts(dm, package.Optional("id").Int()));

    auto* small = new DishPictureEdit(dm, id, DishPicture::Small);
    // Loading a large picture also fills an empty small one, stretched to kSmallDishPicture
    // whatever its proportions. A small picture that is already there stays. This callback refuses
    // nothing.
    auto* large = new DishPictureEdit(dm, id, DishPicture::Large, [small](const QImage& picture) {
        if (!small->Picture().isNull()) return;
        small->SetPicture(picture.scaled(kSmallDishPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });

    auto* pages = Add(new QTabWidget, 1);
    pages->addTab(PaddedPage(Stacked({form, {NewPartsGroup(dm), 1}})), "商品信息");
    pages->addTab(
        PaddedPage(SideBySide({{Titled("小图片信息", small), 1}, {Titled("大图片信息", large), 1}})),
        "图片信息");
    OnAccept([this, &dm, mode, id, form, small, large] {
        const int saved = FailingAs("新增失败", [&] {
            return mode == Mode::Copy ? SavePackageCopy(dm, form->Dish(), parts_->AllRows())
                                      : SavePackage(dm, id, form->Dish(), parts_->AllRows());
        });
        // Reached only once the package is saved. Store reports its own failures, so trouble with
        // the small picture does not keep the large one from being stored.
        small->Store(saved);
        large->Store(saved);
    });
    form->setFocus();
    resize(800, 720);
}

QWidget* Tdbsp_frm::NewPartsGroup(Tdm& dm) {
    QPushButton* add = NewButton("新增", "add", [this, &dm] {
        Tdbmx_list_frm picker(dm, parts_->AllRows(), this);
        picker.ShowModal();
        // The parts are taken over however the picker was closed, as it has no way to discard
        // changes.
        parts_->SetRows(picker.Parts());
    });
    QLabel* note = NewLabel("注：先输入上面的必填项，再点“新增”来增加该组合商品的组成成分。", "hint");
    return Titled("组合明细", Stacked({SideBySide({add, {note, 1}}), {parts_, 1}}));
}

}  // namespace mensaro
