/*
 * Lays out the fields of a dish, fills them from a Row and gathers them into a Row again. Plain
 * fields go through Load and Entered of the base form under their column names. Category and
 * commission are handled apart, as the commission is spread over two radio groups and two amounts
 * that depend on each other. Code and name are checked when the focus leaves them, numbers when
 * Dish() is called.
 */
#include "stock/menu/ui/dish_form.h"

#include "stock/menu/dishes.h"
#include "stock/ui/category_editing.h"

namespace mensaro {
namespace {

// The radio buttons of the commission; the first three kinds of CommissionKind are in the same order.
constexpr int kFixedAmount = 1;
// This one button stands for two kinds: RateOfPrice while rate_on_ is at kOnPrice, otherwise the
// kind with the value 2.
constexpr int kEmployeeRate = 2;
constexpr int kOnPrice = 0;
constexpr int kOnBase = 1;

// A cost worked out from lots or parts may have more decimals than a price is typed with.
Row WithTypedPrices(Row dish) {
    // A missing or null field is left as it is instead of turning into 0.
    for (const QString field : {"avgprice", "danjia", "hyjia", "tcjine", "jzticheng"}) {
        if (dish.Has(field) && !dish.IsNull(field)) dish.Set(field, RoundTo(dish.Number(field)));
    }
    return dish;
}

}  // namespace

// AddPrices must come before AddFlags and AddCommission, which take their row height from price_.
// The values are loaded once all fields and their handlers exist. LoadCommission gets the
// unrounded row and rounds its amounts itself.
DishForm::DishForm(Tdm& dm, Kind kind, const Row& dish) : Form(2), dm_(dm) {
    AddNames();
    AddPrices(kind);
    AddFlags(kind);
    AddCommission();
    Load(WithTypedPrices(dish));
    LoadCommission(dish);
    category_->Set(dish.Optional("spfl_id").Int(), dish.Optional("spfl_mingcheng").Text());
    if (!dish.Has("zbianhao")) code_->setText(ProposedDishCode(dm));
}

void DishForm::AddNames() {
    category_ = new ChosenEdit("spfl", "选择分类", [this] { return Tspfl_list_frm(dm_, this).Pick(); });
    Required(Add("所属分类：", category_));
    code_ = Required(AddText("zbianhao", "编号："));
    FilterDigitKey(code_);
    // The check's result replaces the typed text, so the field shows the code in the form in which
    // it will be saved.
    OnLeaving(code_, [this] { code_->setText(CheckedDishCode(code_->text())); });

    QLineEdit* name = Required(AddText("mingcheng", "商品名称："));
    OnLeaving(name, [name] { CheckDishName(name->text()); });
    // Lets setFocus() on the whole form, as the dialogs and StartNext call it, end up in the name.
    setFocusProxy(name);
    Add({}, NewLabel("* 编号为5位数字，不足自动补零", "hint"));
    MakeEditable(AddPinyin("拼音：", name));
    unit_ = Add("单位：", NewUnitBox(DishUnits(dm_)));
}

void DishForm::AddPrices(Kind kind) {
    // An emptied price is 0, which can be typed as well.
    if (kind == Kind::Single) Add("成本价：", NewUnsignedEdit("avgprice")->SetEmptyMeans(0));
    price_ = Add("销售价格：", NewUnsignedEdit("danjia")->SetEmptyMeans(0));
    member_price_ = Add("会员价格：", NewUnsignedEdit("hyjia")->SetEmptyMeans(0));
    // An empty member price counts as 0 and takes over the price: with 38 typed as price, 0
    // becomes 38, while a member price of 35 stays.
    OnLeave(price_, [this] {
        if (member_price_->Number() == 0) member_price_->setText(price_->text());
    });
}

void DishForm::AddFlags(Kind kind) {
    const bool single = kind == Kind::Single;
    QList<Stretched> flags = {
        NewCheckBox("sfzdxf", single ? "此商品不包含在最低消费内" : "此商不包含在最低消费里"),
        NewCheckBox("sfdz", "是否允许打折", true),
        NewCheckBox("IsJiFen", "是否积分", true),
        NewCheckBox("IsFanQuan", "是否返劵", true),
        NewCheckBox("IsTingYong", "是否停用"),
        nullptr};
    AddWide({}, SideBySide(flags));
    // The last entry only fills the row and has no widget, so it must not reach Include.
    for (const Stretched& flag : flags) {
        if (flag.widget) Include(flag.widget);
    }
    // For a package in_stock_ stays null, and there is no lowest stock to enter.
    if (!single) return;

    in_stock_ = Include(NewCheckBox("sfjkc", "是否计库存"));
    QWidget* lowest =
        SideBySide({NewLabel("库存最低下限数量："),
                    Include(NewUnsignedEdit("xiaxian", "0", NumberShape::Quantity())->SetEmptyMeans(0))});
    // The row is at least as high as a number field from the start, so the form does not jump when
    // the limit appears.
    AddWide({}, SideBySide({in_stock_, lowest, nullptr}))->setMinimumHeight(price_->sizeHint().height());
    lowest->hide();
    // The limit starts hidden to match an unticked box. The constructor loads the row later, and a
    // box ticked by that brings the limit into view through this connection.
    connect(in_stock_, &QCheckBox::toggled, lowest, &QWidget::setVisible);
}

// Unlike the flags, these fields are not handed to Include: LoadCommission fills them and
// Commission reads them.
void DishForm::AddCommission() {
    commission_ = new RadioGroup("sftc", {"不计提成", "按商品提成", "按员工中的提成比例"});
    rate_on_ = new RadioGroup("rate_on", {"按销售价格", "按基准提成"});
    fixed_amount_ = NewUnsignedEdit("tcjine");
    base_ = NewUnsignedEdit("jzticheng");
    fixed_panel_ = SideBySide({NewLabel("提成金额："), fixed_amount_});
    base_panel_ = SideBySide({NewLabel("基准提成："), base_});
    QWidget* details = SideBySide({fixed_panel_, rate_on_, base_panel_, nullptr});
    details->setMinimumHeight(price_->sizeHint().height());
    AddWide({}, Titled("此商品提成设置：", Stacked({commission_, details})));

    // Choosing the employee rate proposes the selling price as base, so a price of 38 gives a base
    // of 38; either of the other choices sets the base back to 0.
    Connect(commission_, &RadioGroup::Changed, this, [this](int index) {
        base_->setText(index == kEmployeeRate ? price_->text() : "0");
        ShowCommission();
    });
    Connect(rate_on_, &RadioGroup::Changed, this, [this] { ShowCommission(); });
}

// Splits sftc over the two radio groups. RateOfPrice becomes kEmployeeRate with kOnPrice; other
// kinds use their own value as index, with kOnBase. With sftc 1 the fixed amount is shown, and
// kOnBase is already set should the user switch to the employee rate.
void DishForm::LoadCommission(const Row& dish) {
    if (dish.Has("sftc")) {
        const bool on_price = dish["sftc"] == CommissionKind::RateOfPrice;
        commission_->SetIndex(on_price ? kEmployeeRate : dish.Int("sftc"));
        rate_on_->SetIndex(on_price ? kOnPrice : kOnBase);
        // The amounts follow the choices, because the Changed handler of commission_ overwrites
        // base_.
        fixed_amount_->SetNumber(RoundTo(dish.Number("tcjine")));
        base_->SetNumber(RoundTo(dish.Number("jzticheng")));
    }
    // Needed for a row without sftc too, where no choice is set that could bring the panels into
    // line.
    ShowCommission();
}

void DishForm::ShowCommission() {
    const bool rated = commission_->Index() == kEmployeeRate;
    fixed_panel_->setVisible(commission_->Index() == kFixedAmount);
    rate_on_->setVisible(rated);
    base_panel_->setVisible(rated && rate_on_->Index() == kOnBase);
}

// The reverse of LoadCommission. A fixed amount of 5 gives sftc 1, tcjine 5 and jzticheng 0. Only
// the amount that is visible is read with CheckedNumber, so a hidden field cannot hold up saving;
// an amount that does not belong to the choice becomes 0.
Row DishForm::Commission() const {
    const int index = commission_->Index();
    const bool on_price = index == kEmployeeRate && rate_on_->Index() == kOnPrice;
    // The base of a rate on the price follows the price; a base of its own is typed.
    const double base = index != kEmployeeRate ? 0 : on_price ? base_->Number() : base_->CheckedNumber();
    return {{"sftc", on_price ? CommissionKind::RateOfPrice : static_cast<CommissionKind>(index)},
            {"tcjine", index == kFixedAmount ? fixed_amount_->CheckedNumber() : 0},
            {"jzticheng", base}};
}

// A refused text is emptied, and its field gets the focus back.
void DishForm::OnLeaving(QLineEdit* edit, Action check) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, check] {
        const QWidget* next = QApplication::focusWidget();
        // No check while the form is hidden, when no widget of the program has the focus, or when
        // the focus went to the cancel button; otherwise a half-typed code would get in the way of
        // cancelling.
        const bool giving_up = !isVisible() || !next || next->objectName() == "取消";
        if (giving_up || Guarded(this, check)) return;
        edit->clear();
        // The signal can arrive in the middle of a focus change, which would override a focus set
        // at once. The queued call runs after it.
        QMetaObject::invokeMethod(edit, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    });
}

Row DishForm::Dish() const {
    CheckNumbers();
    return Entered()
        .With(Commission())
        .With({{"spfl_id", category_->Id()}, {"spfl_mingcheng", category_->Text()}});
}

void DishForm::StartNext() {
    const QString unit = unit_->currentText();
    // A unit typed by hand joins the choices for the following dishes. This has to happen before
    // Load, which puts the box back to its first unit.
    if (!unit.isEmpty() && unit_->findText(unit) < 0) unit_->addItem(unit);
    // The code is proposed anew, as the previous one now belongs to the dish just saved. Fields
    // not named here keep what they show.
    Load({{"zbianhao", ProposedDishCode(dm_)},
          {"mingcheng", ""},
          {"pinyin", ""},
          {"danwei", unit_->itemText(0)},
          {"avgprice", 0},
          {"danjia", 0},
          {"hyjia", 0}});
    setFocus();
}

}  // namespace mensaro
