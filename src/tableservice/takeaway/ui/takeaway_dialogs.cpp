#include "tableservice/takeaway/ui/takeaway_dialogs.h"

#include "core/ui/choices.h"
#include "platform/ui/command_bar.h"
#include "tableservice/ordering/dish_choices.h"
#include "tableservice/ordering/order_line.h"
#include "tableservice/ordering/ui/dish_dialogs.h"
#include "tableservice/ordering/ui/line_dialogs.h"

namespace mensaro {

TwaiMai_xz_frm::TwaiMai_xz_frm(Tdm& dm, TakeawayOrder& order, Action added, QWidget* parent)
    : Window("waiMai_xz_frm", "外卖新增商品", parent) {
    ChoiceBox* warehouse = FillWarehouseCombo(dm, new ChoiceBox("cbbck"));
    if (warehouse->count() == 0) {
        delete warehouse;
        throw Refusal("请添加仓库信息");
    }
    auto* bar = Add(new CommandBar);
    QLineEdit* search = bar->AddField("查找商品（输入后按回车查询）：", NewEdit("pinyin"));
    auto* quantity = bar->AddField("添加数量：", new NumberEdit("shuliang"));
    auto* price = bar->AddField("商品单价：", new NumberEdit("edtdanjia"));
    bar->AddField("出库仓库：", warehouse);
    auto* menu = new DataGrid("dishes", OrderableDishColumns());
    auto* tree = new CategoryTree("tree");
    Add(SideBySide({{menu, 5}, {tree, 1}}), 1);
    Add(NewLabel("注：双击商品，或者按F3 进行新增消费商品选定。", "hint"));

    const auto reload = [=, &dm] {
        DishSearch wanted = {.text = search->text().trimmed()};
        if (tree->CurrentId() != 0) wanted.categories = tree->CategoryIdList();
        menu->SetRows({});  // so that the first match becomes current
        menu->SetRows(OrderableDishes(dm, warehouse->CurrentId(), wanted));
    };
    const auto add = [=, &order] {
        const std::optional<Row> dish = menu->Current();
        if (!dish) return;
        order.Add(dish->Id(), ReadLineQuantity(quantity->text()), ReadLinePrice(price->text()),
                  warehouse->CurrentId());
        added();
        search->setFocus();
        search->selectAll();
    };
    Connect(menu, &DataGrid::CurrentChanged, this, [=] {
        quantity->setText("1");
        price->SetNumber(menu->Current().value_or(Row()).Optional("danjia").Number());
    });
    Connect(search, &QLineEdit::textEdited, this, reload);
    Connect(tree, &CategoryTree::CurrentChanged, this, reload);
    Connect(warehouse, &QComboBox::activated, this, reload);
    menu->SteerFrom(search);
    menu->OnActivate(add);
    OnEnter(quantity, add);
    OnEnter(price, add);
    OnKey(Qt::Key_F3, add);
    MakePrimary(AddButton("添加(F3)", add));
    AddButton("关闭(Esc)", [this] { reject(); });

    FailingAs("错误的权限排序，请联系开发商。。。。", [&] { BuildCategoryTree(dm, tree); });
    reload();
    search->setFocus();
    resize(920, 560);
}

TwaiMai_xg_frm::TwaiMai_xg_frm(TakeawayOrder& order, int index, QWidget* parent)
    : FormDialog("waiMai_xg_frm", "外卖修改商品", parent) {
    const Row line = order.Lines()[index];
    Fields().AddValue("lblspmc", "项目：")->setText(line.Text("sp_mingcheng"));
    NumberEdit* quantity = Fields().AddNumber("shuliang", "数    量：", line.Text("shuliang"));
    NumberEdit* price = Fields().AddNumber("danjia", "单    价：", line.Text("danjia"));
    quantity->selectAll();
    OnAccept([=, &order] {
        order.Change(index, ReadLineQuantity(quantity->text()), ReadLinePrice(price->text()));
    });
}

Txg_waimai_frm::Txg_waimai_frm(Tdm& dm, TakeawayOrder& order, int index, QWidget* parent)
    : FormDialog("xg_waimai_frm", "修改", parent) {
    const Row line = order.Lines()[index];
    Fields().setMinimumWidth(400);
    Fields().AddValue("lblspmc", "项目：")->setText(line.Text("sp_mingcheng"));
    auto* remark = new ChoiceBox("beizhu");
    Fields().Add("备    注：", WithDictionary(dm, remark, "kehuyaoqiu", Command::EditRemarks));
    remark->setCurrentText(line.Text("bz"));
    OnAccept([=, &order] { order.SetRemark(index, remark->currentText()); });
}

TwaiMain_jz_frm::TwaiMain_jz_frm(Tdm& dm, TakeawayOrder& order, QWidget* parent)
    : FormDialog("waiMain_jz_frm", "外卖结账", parent), remembered_(dm.ini) {
    const double total = order.Total();
    Form& form = Fields();
    for (const auto& [name, label] :
         {std::pair{"lblxfjine", "消费金额："}, {"lblysjine", "应收金额："}, {"lblssjine", "实收金额："}}) {
        form.AddValue(name, label)->setText(FormatMoney(total));
    }
    NumberEdit* paid = form.AddNumber("edtzfjine", "支付金额：", FormatMoney(total));
    QLabel* change = form.Add("找零金额：", Named("lblzljine", NewLabel(FormatMoney(0), "figure")));
    QLineEdit* remark = form.AddText("edtbz", "结账备注：");
    receipt_ = remembered_.Bind(form.AddCheck("IsPrintJZD", "打印结账单"), "WaiMai", false);
    ticket_ = remembered_.Bind(form.AddCheck("IsPrintHCD", "打印后厨单"), "WaiMai", false);
    for (QCheckBox* box : {receipt_, ticket_}) OnClick(box, [this] { remembered_.Save(); });

    QPushButton* pay = OnAccept([=, this, &order] { bill_id_ = order.Pay(paid->Number(), remark->text()); },
                                "确定结账", "退出");
    connect(paid, &QLineEdit::textChanged, change,
            [=] { change->setText(FormatMoney(paid->Number() - total)); });
    OnEnter(paid, [pay] { pay->setFocus(); });
    paid->setFocus();
    paid->selectAll();
}

}  // namespace mensaro
