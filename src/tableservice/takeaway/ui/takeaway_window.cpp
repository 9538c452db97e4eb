/*
 * The counter's main window owns the order and shows it in a grid. Commands change the order
 * through dialogs, and ShowOrder then copies it back into the grid and the total, because nothing
 * else keeps the two in step. Payment comes first and printing after it, each printer on its own.
 * Kitchen tickets still owed can be printed again from here, whichever order they came from.
 */
#include "tableservice/takeaway/ui/takeaway_window.h"

#include "core/numbering.h"
#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"
#include "platform/ui/messages.h"
#include "tableservice/ordering/ui/keypads.h"
#include "tableservice/takeaway/ui/takeaway_dialogs.h"

namespace mensaro {
namespace {

Columns OrderColumns() {
    return {TextColumn("sp_mingcheng", "商品名称").Footer("合计："),
            TextColumn("sp_danwei", "单位"),
            MoneyColumn("danjia", "售价"),
            NumberColumn("shuliang", "数量").Sum(),
            MoneyColumn("jine", "金额").Sum(),
            TextColumn("bz", "备注")};
}

QString EarlierTicketsQuestion(const OwedTakeawayTickets& owed) {
    constexpr qsizetype kNamed = 10;
    QStringList named;
    // Names at most ten tickets, to keep the question readable. With 12 owed, ten are listed and
    // the line after them says that 2 more exist; with 3, all are listed and that line is left
    // out.
    for (const OwedTakeawayTicket& ticket : owed.earlier.first(std::min(kNamed, owed.earlier.size()))) {
        named << ticket.jssj.toString("yyyy-MM-dd HH:mm") + "  " + ticket.zbianhao + "  " +
                     ticket.dishes.join("、");
    }
    if (owed.earlier.size() > kNamed) named << QString("……另有 %1 张").arg(owed.earlier.size() - kNamed);
    return QString("今天（0点）以前的 %1 张外卖后厨单还没有打印：\n").arg(owed.earlier.size()) +
           named.join('\n') +
           (owed.today.isEmpty() ? "\n是否现在打印它们？" : "\n今天的后厨单照常打印。是否把以前的也打印？");
}

}  // namespace

TwaiMai_frm::TwaiMai_frm(Tdm& dm, QWidget* parent)
    : Window("waiMai_frm", "快餐外卖", parent),
      dm_(dm),
      order_(dm),
      lines_(new DataGrid("lines", OrderColumns())),
      total_(Named("total", NewLabel({}, "figure"))) {
    QWidget* title =
        SideBySide({NewLabel("外卖消费清单", "heading"), nullptr, NewLabel("应收金额："), total_});
    Add(SideBySide(
            {{Stacked({title, {lines_, 1}}), 1}, Stacked({NewCommands(), nullptr, NewDesignCommands()})}),
        1);
    lines_->setFocus();
    ShowOrder();
    FitFormToWorkArea(*this);
    setWindowState(Qt::WindowMaximized);
}

QWidget* TwaiMai_frm::NewCommands() {
    QList<Stretched> buttons;
    // Makes one button of the column and binds its key to the same action, so both ways behave
    // alike. Qt::Key_unknown stands for no key.
    const auto add = [&](const QString& text, const QString& icon, Qt::Key key, const Action& action) {
        QPushButton* button = NewButton(text, icon, action);
        // A click or touch does not take the focus, so it stays in the grid and the current line
        // remains ready for the next command.
        button->setFocusPolicy(Qt::TabFocus);
        button->setMinimumWidth(170);
        SetRole(button, "touch");
        if (key != Qt::Key_unknown) OnKey(key, action);
        buttons << button;
        return button;
    };
    add("新增菜品(+)", "add", Qt::Key_Plus, [this] { AddDishes(); });
    // Shared by the button and by activating a line in the grid.
    const Action modify = OnLine([this](int index) { TwaiMai_xg_frm(order_, index, this).ShowModal(); });
    add("修改菜品", "edit", Qt::Key_unknown, modify);
    lines_->OnActivate(modify);
    add("删除菜品(-)", "delete", Qt::Key_Minus, OnLine([this](int index) { order_.Remove(index); }));
    add("预打印", "print", Qt::Key_unknown, [this] { PreviewReport(dm_, order_.Preview(), this); });
    add("菜品备注", "message", Qt::Key_unknown,
        OnLine([this](int index) { Txg_waimai_frm(dm_, order_, index, this).ShowModal(); }));
    MakeLargePrimary(add("结账(.)", "money", Qt::Key_Period, [this] { Pay(); }));
    add("补打后厨单", "print", Qt::Key_unknown, [this] { ReprintKitchenTickets(); });
    add("退出", "close", Qt::Key_unknown, [this] { reject(); });
    return Stacked(buttons);
}

QWidget* TwaiMai_frm::NewDesignCommands() {
    const auto design = [this](const QString& text, std::function<Report()> make) {
        return NewButton(text, "design", [this, make] {
            Report report = make();
            // Puts the current order in place of the report's lines, so the designer has rows to
            // show even for the reports made with bill id 0.
            report.datasets[kMainDataset] = order_.Lines();
            DesignReport(dm_, report, this);
        });
    };
    return Stacked({design("结账打印设计", [this] { return TakeawayReceipt(dm_, 0); }),
                    design("预打印设计", [this] { return order_.Preview(); }),
                    design("后厨打印设计", [this] { return TakeawayKitchenTicket(dm_, 0, 1); })});
}

// Wraps a command that needs a line: it does nothing on an empty grid, else passes the current
// index and then redraws. The index serves directly as the position in the order, which holds
// because ShowOrder fills the grid from the order's lines in their sequence.
Action TwaiMai_frm::OnLine(std::function<void(int)> action) {
    return [this, action] {
        if (lines_->IsEmpty()) return;
        action(lines_->CurrentIndex());
        ShowOrder();
    };
}

void TwaiMai_frm::ShowOrder() {
    lines_->SetRows(order_.Lines());
    total_->setText(FormatMoney(order_.Total()));
}

void TwaiMai_frm::AddDishes() {
    // Runs after each dish while the dialog stays open. New dishes go to the end of the order, so
    // the last row is the one to select.
    const auto show_last = [this] {
        ShowOrder();
        lines_->Select(order_.Lines().size() - 1);
    };
    TwaiMai_xz_frm(dm_, order_, show_last, this).ShowModal();
}

void TwaiMai_frm::Pay() {
    // Asked before the dialog opens; the order checks it again when paying.
    if (order_.Lines().isEmpty()) throw Refusal("请添加相应的商品");
    TwaiMain_jz_frm payment(dm_, order_, this);
    if (!payment.ShowModal()) return;
    // The order is empty after payment, so this clears the grid for the next customer before any
    // printing starts.
    ShowOrder();

    // The sale stands whatever the printers do, and one that fails does not hold up the other.
    const auto print = [this](bool wanted, const QString& printer, const std::function<Report()>& make) {
        // A receipt without a printer is skipped silently. The kitchen ticket below has no such
        // test, because PrintTakeawayKitchenTickets reports a missing printer together with the
        // dishes.
        if (!wanted || printer.isEmpty()) return;
        Guarded(this, [&] { FailingAs("已经结账，但是打印失败", [&] { dm_.Print(make(), printer); }); });
    };
    print(payment.PrintsReceipt(), dm_.Settings1.qiantaiPrint,
          [&] { return TakeawayReceipt(dm_, payment.BillId()); });
    if (payment.PrintsKitchenTicket()) {
        Guarded(this, [&] {
            FailingAs("已经结账", [&] { PrintTakeawayKitchenTickets(dm_, {payment.BillId()}); });
        });
    }
}

// The day's tickets go at once; the kitchen may long have given up on older ones, so the cashier decides.
void TwaiMai_frm::ReprintKitchenTickets() {
    const OwedTakeawayTickets owed = FindOwedTakeawayTickets(dm_);
    if (owed.IsEmpty()) throw Refusal("没有未打印的后厨单");
    QList<int> bills;
    for (const OwedTakeawayTicket& ticket : owed.today) bills << ticket.xs_id;
    // Without a printer nothing is sent, and the refusal names every ticket still owed.
    const bool printable = !dm_.Settings1.QuanBuDaYinJi.isEmpty();
    // Without a printer the question is skipped and the older tickets are added at once; with one,
    // they are added only after a yes.
    if (!owed.earlier.isEmpty() && (!printable || Confirm(this, EarlierTicketsQuestion(owed)))) {
        for (const OwedTakeawayTicket& ticket : owed.earlier) bills << ticket.xs_id;
    }
    // If only older tickets are owed and the cashier declines, the list is empty and the call
    // returns without printing.
    PrintTakeawayKitchenTickets(dm_, bills);
}

}  // namespace mensaro
