/*
 * Builds the dialogs that change, return or give an order line, or set its commission. Each
 * constructor fills its fields from the line, and its accept handler reads them back and passes
 * them on. Changes and returns go through a callback from the caller, while gifts and commissions
 * are written directly. The handlers run after the constructor has ended, so they hold copies of
 * the line's data and pointers to the widgets.
 */
#include "tableservice/ordering/ui/line_dialogs.h"

#include "core/ui/choices.h"
#include "tableservice/ordering/order_line.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

QString CommissionCaption(int mode) {
    static const QStringList captions = {"该商品不提成", "按商品提成",
                                         "按商品里的基准金额 乘以 员工中的提成比例提成",
                                         "按销售单价 乘以 员工中的提成比例提成"};
    // A mode outside 0 to 3 gives an empty caption.
    return captions.value(mode);
}

}  // namespace

void AddDishName(Form& form, const Row& line, const QString& label) {
    form.AddValue("lblspmc", label)->setText(line.Text("sp_mingcheng"));
    form.setMinimumWidth(400);
}

QWidget* WithDictionary(Tdm& dm, ChoiceBox* box, const QString& table, Command editor) {
    // Refilling must not lose what was entered, so the text is saved before clear(). addItems on
    // an empty box would select the first entry, which the index -1 undoes. Restoring the text
    // then sets it in an editable box; in a fixed list it selects the entry if that still exists,
    // and otherwise nothing stays chosen.
    const auto fill = [&dm, box, table] {
        const QString text = box->currentText();
        box->clear();
        box->addItems(LineDictionary(dm, table));
        box->setCurrentIndex(-1);
        box->setCurrentText(text);
    };
    fill();
    // `fill` is copied into the button's handler, and runs again after the editor returns so that
    // new texts appear at once.
    return SideBySide({{box, 1}, NewButton("编辑备注", "edit", [&dm, box, editor, fill] {
                           dm.Run(editor, box->window());
                           fill();
                       })});
}

Txg_xsc_frm::Txg_xsc_frm(Tdm& dm, const Row& line, std::optional<double> highest_price,
                         std::function<void(const LineChange&)> change, QWidget* parent)
    : FormDialog("xg_xsc_frm", "修改", parent) {
    Form& form = Fields();
    AddDishName(form, line);
    NumberEdit* quantity =
        form.AddNumber("shuliang", "数    量：", FormatNumber(line.Number("shuliang")), LineQuantityShape());
    NumberEdit* price =
        form.AddNumber("danjia", "单    价：", FormatNumber(line.Number("danjia")), LinePriceShape());
    auto* remark = new ChoiceBox("beizhu");
    remark->setEditable(true);
    // Enter in an editable box would otherwise add the typed text to the list.
    remark->setInsertPolicy(QComboBox::NoInsert);
    remark->lineEdit()->setMaxLength(kLineRemarkLength);
    remark->setCurrentText(line.Text("bz"));
    // This disables the whole pair, so the dictionary button goes with the list.
    form.Add("备    注：", WithDictionary(dm, remark, "kehuyaoqiu", Command::EditRemarks))
        ->setEnabled(highest_price.has_value());
    price->setEnabled(highest_price.has_value());
    quantity->selectAll();
    quantity->setFocus();

    OnAccept([=, &dm] {
        const LineChange wanted = {remark->currentText(), ReadLineQuantity(quantity->text()),
                                   ReadLinePrice(price->text())};
        // The limit itself is allowed: with a highest price of 38, 38 passes and 38.5 is refused.
        // Without a limit the price edit is disabled, and there is nothing to compare.
        if (highest_price && wanted.danjia > *highest_price) {
            price->setFocus();
            throw Refusal("商品单价不能大于商品基本信息的单价；\n如要提高商品单价，请在商品基本信息中修改。");
        }
        // Read before the change runs, so RememberRemark gets the remarks as they stood before
        // this edit.
        const QStringList offered = LineDictionary(dm, "kehuyaoqiu");
        FailingAs("修改失败", [&] { change(wanted); });
        RememberRemark(dm, offered, wanted.bz);
    });
}

Ttuicai_frm::Ttuicai_frm(Tdm& dm, const Row& line, std::function<void(int, const QString&)> take_back,
                         QWidget* parent)
    : FormDialog("tuicai_frm", "退菜", parent) {
    Form& form = Fields();
    AddDishName(form, line);
    // The upper limit is the one ReturnDish checks again. For a quantity of 2.4 the box runs from
    // 1 to 2, and 2 returns the whole line.
    QSpinBox* count = form.Add("退菜数量：", NewSpinBox("edtTuiCaiSL", 1, MostReturnable(line), 1));
    count->setGroupSeparatorShown(true);
    count->selectAll();
    count->setFocus();
    auto* reason = new ChoiceBox("bz");
    form.Add("退菜原因：", WithDictionary(dm, reason, "tuicailiyou", Command::EditReturnReasons));
    OnAccept([=] { take_back(count->value(), reason->currentText()); });
}

Tzengcai_frm::Tzengcai_frm(Tdm& dm, const Row& line, QWidget* parent)
    : FormDialog("zengcai_frm", "赠菜", parent) {
    Form& form = Fields();
    AddDishName(form, line);
    ChoiceBox* giver = form.Add("赠菜员工：", FillEmployeeCombo(dm, new ChoiceBox("cbbyg")));
    auto* reason = new ChoiceBox("bz");
    form.Add("赠菜备注：", WithDictionary(dm, reason, "zengcailiyou", Command::EditGiftReasons));
    // The line is captured by value, so the handler does not depend on the caller's row.
    OnAccept([=, &dm] { GiveDish(dm, line.Id(), giver->CurrentId(), reason->currentText()); });
}

Tyg_xgtc_frm::Tyg_xgtc_frm(Tdm& dm, const Row& line, QWidget* parent)
    : FormDialog("yg_xgtc_frm", "员工提成", parent) {
    Form& form = Fields();
    AddDishName(form, line, "消费项目：");
    form.AddValue("lbltcfs", "提成方式：")->setText(CommissionCaption(line.Int("sp_tcfs")));
    ChoiceBox* employee = form.Add("经办员工：", FillEmployeeCombo(dm, new ChoiceBox("cbbyg")));
    // Chosen before the signal is connected below, so opening the dialog shows the commission
    // stored on the line instead of working out a new one.
    employee->SelectId(line.Int("yg_id"));
    // A commission per unit, worked out from a rate, may have more decimals than money.
    auto* commission = new NumberEdit("edttc", NumberShape::Money().WithDecimals(4));
    QLabel* total = Named("lblztc", NewLabel({}));
    form.Add("提成金额：", SideBySide({{commission, 1}, {total, 1}}));

    // Connected before the first show(), so the total is filled in from the start. For 3 portions
    // at 1.25 it reads " * 3 = 3.75".
    Connect(commission, &QLineEdit::textChanged, this, [=, quantity = line.Number("shuliang")] {
        total->setText(" * " + FormatNumber(quantity) + " = " +
                       FormatNumber(commission->Number() * quantity));
    });
    // Rounds to the edit's four decimals, so 0.123456 is shown as 0.1235.
    const auto show = [commission](double amount) {
        commission->SetNumber(commission->Shape().Round(amount));
    };
    show(line.Number("ticheng"));
    // Choosing another employee replaces a typed amount with the one worked out for that employee,
    // which can then be edited.
    Connect(employee, &QComboBox::currentIndexChanged, this,
            [=, &dm] { show(CommissionFor(dm, line, employee->CurrentId())); });
    OnAccept([=, &dm] {
        // A blank amount means no commission and is stored as 0; other input has to pass the
        // number check.
        const double amount = commission->IsBlank() ? 0 : commission->CheckedNumber();
        SetLineCommission(dm, line.Id(), employee->CurrentId(), amount);
    });
}

}  // namespace mensaro
