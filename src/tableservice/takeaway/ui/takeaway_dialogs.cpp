/*
 * The dialogs edit the counter's order directly through a reference, which has to outlive them.
 * They read and check the typed numbers, while TakeawayOrder decides whether the stock and the
 * payment suffice. A refusal thrown there skips the steps that follow in the handler. The payment
 * dialog keeps the new bill's id and the print choices for the window to use after it closes.
 */
#include "tableservice/takeaway/ui/takeaway_dialogs.h"

#include "core/ui/choices.h"
#include "tableservice/ordering/order_line.h"
#include "tableservice/ordering/ui/dish_browser.h"
#include "tableservice/ordering/ui/line_dialogs.h"

namespace mensaro {

TwaiMai_xz_frm::TwaiMai_xz_frm(Tdm& dm, TakeawayOrder& order, Action added, QWidget* parent)
    : Window("waiMai_xz_frm", "外卖新增商品", parent) {
    ChoiceBox* warehouse = FillWarehouseCombo(dm, new ChoiceBox("cbbck"))->ChooseFirstIfNone();
    if (warehouse->count() == 0) {
        // The box has not been put into any layout yet, so it is deleted by hand before the
        // constructor gives up.
        delete warehouse;
        throw Refusal("请添加仓库信息");
    }
    // The function is built before dishes_ is assigned. It reaches the browser through `this` when
    // a dish is picked, and by then the pointer is set.
    dishes_ = new DishBrowser(dm, warehouse, [=, this, &order](const Row& dish) {
        order.Add(dish.Id(), ReadLineQuantity(dishes_->quantity->text()),
                  dishes_->price->CheckedNumber(kWrongLinePrice), warehouse->CurrentId());
        // Reached only when the order took the dish, so the window does not select a line that was
        // refused.
        added();
        dishes_->search->setFocus();
    });
    Add(SideBySide({NewLabel("查找商品（输入后按回车查询）："),
                    {Named("pinyin", dishes_->search), 1},
                    NewLabel("添加数量："),
                    dishes_->quantity,
                    NewLabel("商品单价："),
                    Named("edtdanjia", dishes_->price),
                    NewLabel("出库仓库："),
                    warehouse}));
    Add(dishes_, 1);
    Add(NewLabel("注：双击商品，或者按F3 进行新增消费商品选定。", "hint"));
    MakePrimary(AddButton("添加(F3)", [this] { dishes_->PickCurrent(); }));
    AddButton("关闭(Esc)", [this] { reject(); });

    dishes_->LoadCategories();
    dishes_->LoadDishes();
    dishes_->search->setFocus();
    resize(920, 560);
}

TwaiMai_xg_frm::TwaiMai_xg_frm(TakeawayOrder& order, int index, QWidget* parent)
    : FormDialog("waiMai_xg_frm", "外卖修改商品", parent) {
    // A copy for filling the fields; the order itself changes on OK.
    const Row line = order.Lines()[index];
    AddDishName(Fields(), line);
    NumberEdit* quantity =
        Fields().AddNumber("shuliang", "数    量：", line.Text("shuliang"), LineQuantityShape());
    NumberEdit* price = Fields().AddNumber("danjia", "单    价：", line.Text("danjia"), LinePriceShape());
    price->SetEmptyMeans(line.Number("danjia"));  // the line keeps its price
    quantity->selectAll();
    OnAccept([=, &order] {
        order.Change(index, ReadLineQuantity(quantity->text()), price->CheckedNumber(kWrongLinePrice));
    });
}

Txg_waimai_frm::Txg_waimai_frm(Tdm& dm, TakeawayOrder& order, int index, QWidget* parent)
    : FormDialog("xg_waimai_frm", "修改", parent) {
    const Row line = order.Lines()[index];

    AddDishName(Fields(), line);
    auto* remark = new ChoiceBox("beizhu");
    Fields().Add("备    注：", WithDictionary(dm, remark, "kehuyaoqiu", Command::EditRemarks));
    remark->setCurrentText(line.Text("bz"));
    OnAccept([=, &order] { order.SetRemark(index, remark->currentText()); });
}

TwaiMain_jz_frm::TwaiMain_jz_frm(Tdm& dm, TakeawayOrder& order, QWidget* parent)
    : FormDialog("waiMain_jz_frm", "外卖结账", parent), remembered_(dm.ini) {
    // Taken once, when the dialog opens. It is modal, so the order does not change behind it.
    const double total = order.Total();
    Form& form = Fields();
    // All three figures are the same total, since a takeaway bill has no discount here.
    for (const auto& [name, label] :
         {std::pair{"lblxfjine", "消费金额："}, {"lblysjine", "应收金额："}, {"lblssjine", "实收金额："}}) {
        form.AddValue(name, label)->setText(FormatMoney(total));
    }
    NumberEdit* paid = form.AddNumber("edtzfjine", "支付金额：", FormatMoney(total));
    QLabel* change = form.Add("找零金额：", Named("lblzljine", NewLabel(FormatMoney(0), "figure")));
    QLineEdit* remark = form.AddText("edtbz", "结账备注：");
    receipt_ = remembered_.Bind(form.AddCheck("IsPrintJZD", "打印结账单"), "WaiMai", false);
    ticket_ = remembered_.Bind(form.AddCheck("IsPrintHCD", "打印后厨单"), "WaiMai", false);
    // Saved at the click rather than on payment, so the choice is remembered even if the dialog is
    // cancelled.
    for (QCheckBox* box : {receipt_, ticket_}) OnClick(box, [this] { remembered_.Save(); });

    QPushButton* pay = OnAccept(
        [=, this, &order] {
            const double amount = paid->CheckedNumber("支付金额不足，请填写正确的支付金额");
            // If Pay throws, bill_id_ stays 0 and the order keeps its lines.
            bill_id_ = order.Pay(amount, remark->text(), ticket_->isChecked());
        },
        "确定结账", "退出");
    // A total of 30 and 50 typed show 20 as change. An amount below the total shows a negative
    // figure, and Pay refuses it on OK.
    connect(paid, &QLineEdit::textChanged, change,
            [=] { change->setText(FormatMoney(paid->Number() - total)); });
    // Enter in the amount moves on to the pay button and does not settle the bill by itself.
    OnEnter(paid, [pay] { pay->setFocus(); });
    paid->setFocus();
    paid->selectAll();
}

}  // namespace mensaro
