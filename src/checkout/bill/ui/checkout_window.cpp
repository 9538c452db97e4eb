/*
 * Runs the checkout of one bill in a modal window, where the cashier picks a mode, gives
 * discounts, types amounts and pays. The state is in checkout_: handlers change its sheet and then
 * call RecalcTotals, which refreshes the grid, the amounts and the controls. Each way to pay
 * builds a PendingPayment and ends in Settle, which commits the bill first and turns to printers
 * and cash drawer only afterwards.
 */
#include "checkout/bill/ui/checkout_window.h"

#include <QToolButton>

#include "checkout/bill/checkout_commit.h"
#include "checkout/bill/receipt.h"
#include "checkout/bill/ui/discount_dialog.h"
#include "checkout/bill/ui/member_panel.h"
#include "checkout/bill/ui/split_payment_dialog.h"
#include "checkout/bill/unsent_tickets.h"
#include "core/money_words.h"
#include "core/setting_rows.h"
#include "core/till_devices.h"
#include "core/ui/password_prompt.h"
#include "platform/report/ui/designer_window.h"
#include "tableservice/kitchen/kitchen_slips.h"

namespace mensaro {
namespace {

constexpr QSize kSize(1010, 700);
constexpr int kAmountsWidth = 280;
constexpr int kRemarkLength = 200;
constexpr char kWrongAmount[] = "请填写正确的支付金额";

// The field names are keys of the rows that CheckoutLineRows builds.
Columns LineColumns() {
    return {TextColumn("zy_mingcheng", "台位号").Footer("合计"),
            TextColumn("sp_mingcheng", "商品名称"),
            TextColumn("sp_danwei", "单位"),
            MoneyColumn("ysdanjia", "单价"),
            MoneyColumn("danjia", "会员单价"),
            NumberColumn("zhekou", "折扣"),
            NumberColumn("shuliang", "数量").Sum(),
            MoneyColumn("ysjine", "消费金额").Sum(),
            MoneyColumn("jine", "应收金额").Sum(),
            TextColumn("qtzt", "备注")};
}

}  // namespace

Tjiezhang_frm::Tjiezhang_frm(Tdm& dm, Checkout checkout, QWidget* parent)
    : Window("jiezhang_frm", "结账单", parent),
      dm_(dm),
      checkout_(std::move(checkout)),
      member_buttons_(checkout_.member.has_value()) {
    Add(NewHeading());
    QWidget* lines = NewLines();
    // The callback runs after the panel has changed the member. It uses the amounts and buttons
    // that are created further down, so it must not fire before AddButtons has run.
    member_ = new CheckoutMemberPanel(dm_, checkout_, [this] {
        // A bill put on account takes no payment, so the member card button is not offered for it
        // even when a member is set.
        member_buttons_ = checkout_.member && checkout_.sheet.Mode() != CheckoutMode::OnAccount;
        RecalcTotals();
    });
    Add(SideBySide({{Stacked({{lines, 1}, Titled("会员", member_)}), 1}, NewAmounts()}), 1);
    AddButtons();
    OnKey(Qt::Key_F11, [this] { OpenCashDrawer(dm_); });
    resize(kSize);

    // A credit bill starts with the whole amount owed as paid; any other starts at 0.
    paid_->SetNumber(checkout_.SettlingCreditBill() ? checkout_.bill.header.Number("ysjine") : 0);
    // Needs all the widgets, so it comes after the last of them is made.
    RecalcTotals();
    paid_->setFocus();
    // Typing then replaces the amount instead of adding digits to it.
    paid_->selectAll();
}

QWidget* Tjiezhang_frm::NewHeading() {
    // The order must match the values of CheckoutMode, since the index is cast to and from it. The
    // captions of the last two also name their passwords in CheckModePassword, so changing one
    // changes which password is looked up.
    mode_ = new RadioGroup("mode", {"顾客结账", protection::kOnAccount, protection::kFreeOfCharge});
    // A bill that is already on account cannot be put there again.
    if (checkout_.SettlingCreditBill()) mode_->Button(static_cast<int>(CheckoutMode::OnAccount))->hide();
    Connect(mode_, &RadioGroup::Changed, this,
            [this](int mode) { ChangeMode(static_cast<CheckoutMode>(mode)); });

    QLabel* tables = Named("lblzymc", NewLabel(checkout_.bill.header.Text("zy_mingcheng"), "heading"));
    tables->setWordWrap(true);
    return SideBySide({NewLabel("结账台位："),
                       {tables, 1},
                       NewLabel("账单号："),
                       Named("edtzdh", NewLabel(checkout_.BillNo(), "value")),
                       {nullptr, 1},
                       mode_});
}

QWidget* Tjiezhang_frm::NewLines() {
    grid_ = new DataGrid("grid", LineColumns());
    // Double-clicking a line and the popup entry both start here, so the right is checked in one
    // place, StartLineDiscount.
    grid_->OnActivate([this] { StartLineDiscount(); });
    auto* popup = new QMenu(this);
    AddAction(popup, "打折", [this] { StartLineDiscount(); });
    AddAction(popup, "账单预打印", [this] { dm_.Print(Draft(), dm_.Settings1.qiantaiPrint, 1); });
    grid_->SetPopup(popup);

    line_rate_ = new NumberEdit("edtzhekou", DiscountRateShape());
    OnEnter(line_rate_, [this] { FinishLineDiscount(); });
    line_discount_ = SideBySide(
        {nullptr, NewLabel("折扣："), line_rate_,
         Named("confirm_rate", MakePrimary(NewButton("确定", {}, [this] { FinishLineDiscount(); }))),
         Named("cancel_rate", NewButton("取消", {}, [this] { line_discount_->hide(); }))});
    // Also whenever the lines change, so the rate always goes to the line it was typed for.
    connect(grid_, &DataGrid::CurrentChanged, line_discount_, &QWidget::hide);

    // The hint is also a button that announces the amount due; without a focus policy it does not
    // pull the cashier out of the field being typed in.
    auto* hint = new QToolButton;
    hint->setText("双击表格里的商品信息，可以单品打折");
    hint->setAutoRaise(true);
    hint->setFocusPolicy(Qt::NoFocus);
    OnClick(hint, [this] { Announce(); });
    return Stacked({{grid_, 1}, SideBySide({hint, nullptr, line_discount_})});
}

QWidget* Tjiezhang_frm::NewAmounts() {
    amounts_ = new Form;
    amounts_->AddValue("lblxfje", "总消费额：");
    discount_shown_ = amounts_->AddValue("lblyhjine", "优惠金额：");
    SetRole(amounts_->AddValue("lblysjine", "应收金额："), "figure");
    // Decided once, when the window is built; RecalcTotals refreshes the figure but not whether it
    // shows.
    amounts_->SetShown(amounts_->AddValue("edtydjine", "预付金额："), checkout_.sheet.Deposit() != 0);
    paid_ = amounts_->AddNumber("edtzfjine", "付款：");
    paid_->setStyleSheet("font-size: 24px; font-weight: bold");
    change_ = amounts_->AddValue("lblzljine", "找零：");
    SetRole(change_, "figure");
    points_ = amounts_->AddNumber("edthyjifen", "会员积分：");
    for (QLabel* amount : amounts_->findChildren<QLabel*>())
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Connect(paid_, &QLineEdit::textChanged, this, [this] { ShowChange(); });
    // Enter does not pay; it moves to whichever of the two buttons EnableControls has left
    // visible.
    OnEnter(paid_, [this] { (member_buttons_ ? cash_button_ : ok_button_)->setFocus(); });

    rebate_ = new NumberEdit("edtfaquan");
    invoice_ = new NumberEdit("edtfapiao");
    // Starts at 0 and not blank, because WithEntries refuses an empty field.
    invoice_->SetNumber(0);
    QLineEdit* remark = NewEdit("edtbeizhu", kRemarkLength);
    remark->setText(checkout_.remark);
    // textEdited reports only the user's typing, so each keystroke goes straight into the checkout
    // that will be committed.
    connect(remark, &QLineEdit::textEdited, this, [this](const QString& text) { checkout_.remark = text; });

    QWidget* side =
        Titled("收款", Stacked({amounts_, nullptr, NewLabel("本次消费返券给顾客："), rebate_,
                                NewLabel("本次消费开具发票金额："), invoice_, NewLabel("备注："), remark}));
    side->setFixedWidth(kAmountsWidth);
    return side;
}

void Tjiezhang_frm::AddButtons() {
    AddButton(
        "打印设计", [this] { DesignReport(dm_, Draft(), this); }, "design");
    discount_button_ = AddButton(
        "优惠", [this] { DiscountBill(); }, "gift");
    split_button_ = AddButton(
        "联合结账", [this] { PaySplit(); }, "swap");
    card_button_ = AddButton(
        "会员卡结账", [this] { PayByMemberCard(); }, "card");
    // This button and the next both run PayCash; EnableControls shows this one beside the card
    // button for a member, and the other one alone.
    cash_button_ = MakePrimary(AddButton(
        "现金结账", [this] { PayCash(); }, "money"));
    ok_button_ = Named("ok", MakePrimary(AddButton(
                                 "确定", [this] { PayCash(); }, "check")));
    Named("cancel", AddButton("取消", [this] { reject(); }));
}

// To be called after every change to the sheet, its mode or the member. It puts the computed
// points and rebate back, so figures typed over them before a discount or a change of mode are
// lost.
void Tjiezhang_frm::RecalcTotals() {
    const CheckoutSheet& sheet = checkout_.sheet;
    const CheckoutTotals totals = sheet.Totals();
    grid_->SetRows(CheckoutLineRows(sheet.Lines()));
    line_discount_->hide();
    amounts_->Load({{"lblxfje", FormatMoney(totals.gross)},
                    {"lblyhjine", FormatMoney(totals.discount_shown)},
                    {"lblysjine", FormatMoney(totals.due)},
                    {"edtydjine", FormatMoney(sheet.Deposit())}});
    amounts_->LabelOf(discount_shown_)
        ->setText(sheet.Mode() == CheckoutMode::Free ? "免单金额：" : "优惠金额：");
    amounts_->SetShown(points_, totals.earns_points);
    // Set even while hidden, so the field holds the right figure once the bill earns points.
    points_->SetNumber(totals.points);
    rebate_->SetNumber(totals.rebate);
    EnableControls();
    // Called directly because a new amount due alters the change even when the paid field, whose
    // textChanged would trigger it, stays the same.
    ShowChange();
    dm_.display.ShowAmount(totals.due);
    if (!totals.points_incomplete) return;
    const Action warn = [this] { ShowMessage(this, "请为商品分类设置正确的积分标准。"); };
    // The constructor gets here before the window is visible; the warning then waits until it is
    // shown.
    isVisible() ? warn() : OnShown(warn);
}

void Tjiezhang_frm::ShowChange() {
    change_->setText(FormatMoney(checkout_.sheet.Change(RoundTo(paid_->Number()))));
}

void Tjiezhang_frm::EnableControls() {
    const bool paying = checkout_.sheet.Mode() == CheckoutMode::Pay;
    // Outside Pay these are zeroed as well as locked, so WithEntries passes 0 for the rebate and
    // invoice. Back in Pay, RecalcTotals has refilled the rebate, while the paid amount and the
    // invoice start from 0.
    for (NumberEdit* edit : {paid_, rebate_, invoice_}) {
        edit->setEnabled(paying);
        if (!paying) edit->SetNumber(0);
    }
    discount_button_->setEnabled(paying);
    split_button_->setVisible(paying);
    card_button_->setVisible(member_buttons_);
    cash_button_->setVisible(member_buttons_);
    ok_button_->setVisible(!member_buttons_);
}

void Tjiezhang_frm::ChangeMode(CheckoutMode mode) {
    if (mode == CheckoutMode::OnAccount) member_buttons_ = false;
    bool allowed = mode == CheckoutMode::Pay;
    // If the check throws, allowed stays false, the same as a refused password. Going back to Pay
    // needs no password.
    if (!allowed) Guarded(this, [&] { allowed = CheckModePassword(mode_->Text()); });
    // The sheet is switched only below, after the check; a refusal moves the radio buttons back to
    // Pay.
    if (!allowed) return mode_->SetIndex(static_cast<int>(CheckoutMode::Pay));
    checkout_.sheet.SetMode(mode);
    RecalcTotals();
}

// A mode that no password guards is not offered at all.
bool Tjiezhang_frm::CheckModePassword(const QString& mode_name) {
    return OperationPassword(dm_.db, mode_name) && AskOperationPassword(dm_, this, mode_name);
}

void Tjiezhang_frm::StartLineDiscount() {
    dm_.Require(Right::LineDiscount);
    // With no lines there is no current index to look up.
    if (grid_->IsEmpty()) return;
    checkout_.sheet.RequireDiscountable(grid_->CurrentIndex());
    // The grid's index is valid for the sheet because RecalcTotals fills the grid in the sheet's
    // order. The field starts from spzhekou, the line's own rate, and not from zhekou.
    line_rate_->SetNumber(checkout_.sheet.Lines()[grid_->CurrentIndex()].spzhekou);
    line_discount_->show();
    line_rate_->setFocus();
    line_rate_->selectAll();
}

void Tjiezhang_frm::FinishLineDiscount() {
    // A rate left empty would make the line free.
    checkout_.sheet.DiscountLine(grid_->CurrentIndex(), line_rate_->CheckedNumber());
    // Moved first, because RecalcTotals hides the rate field and Qt would hand its focus to the
    // next widget in line.
    grid_->View()->setFocus();
    RecalcTotals();
}

void Tjiezhang_frm::DiscountBill() {
    dm_.Require(Right::BillDiscount);
    CheckoutSheet& sheet = checkout_.sheet;
    if (sheet.Totals().due <= 0) throw Refusal("该单据不能优惠");
    // An earlier discount is replaced, not added to, so the cashier is asked first.
    if (sheet.Discount().yh_lastzje > 0 && !Confirm(this, "已经添加过优惠，是否要修改优惠")) return;
    Tjzyh_frm dialog(dm_, sheet.Basis(), sheet.Discount(), this);
    if (!dialog.ShowModal()) return;
    // The sheet changes only here; closing the dialog without accepting leaves the old discount in
    // force.
    sheet.SetDiscount(dialog.Discount());
    RecalcTotals();
}

// Also ends a bill on account or free of charge, where EnableControls has set the paid field to 0.
void Tjiezhang_frm::PayCash() {
    paid_->setFocus();  // where the cashier goes on if the amount is refused
    paid_->selectAll();
    // Nothing paid is 0: the change then tells whether the deposit covers the bill.
    const double paid = paid_->IsBlank() ? 0 : paid_->CheckedNumber(kWrongAmount);
    // Cash refuses an amount that does not settle the bill before Settle is entered, so nothing
    // has been stored by then.
    Settle(PendingPayment::Cash(checkout_, paid), Drawer::Opens);
}

void Tjiezhang_frm::PaySplit() {
    dm_.Require(Right::SplitPayment);
    Tlhjz_frm dialog(dm_, checkout_, this);
    if (dialog.ShowModal()) Settle(dialog.Payment(), Drawer::StaysShut);
}

void Tjiezhang_frm::PayByMemberCard() {
    // Built before the password is asked for, so a card that cannot settle the bill is refused
    // without the guest typing anything. The member exists here, because the button is visible
    // only while one is set.
    const PendingPayment payment = PendingPayment::MemberCard(checkout_);
    if (AskMemberPassword(this, checkout_.member->mm)) Settle(payment, Drawer::StaysShut);
}

void Tjiezhang_frm::Settle(const PendingPayment& payment, Drawer drawer) {
    // Looked up before the commit, while the cashier can still decline and leave the bill unpaid;
    // the returned lines found here are printed after it.
    const UnsentTickets unsent = FindUnsentTickets(dm_, checkout_.bill.key);
    if (!unsent.IsEmpty() && !Confirm(this, unsent.Question())) return;
    try {
        // WithEntries runs before the commit does, so an empty points, rebate or invoice field
        // stops the payment with nothing stored.
        CommitCheckout(dm_, checkout_, WithEntries(payment));
    } catch (const BillChangedMeanwhile& changed) {
        ShowMessage(this, changed.Text());
        // The window holds an outdated bill by now, so it closes as not settled; opening the
        // checkout again loads the present one.
        return reject();
    }
    // The bill is paid, whatever the devices do.
    if (dm_.ini.ReadBool("sjsz", "ReadPayMoney")) Guarded(this, [this] { Announce(); });
    // Each device step has its own Guarded, so a failing printer holds up neither the return slips
    // nor the drawer nor accept(). The message says that the bill is paid, so that nobody collects
    // twice.
    Guarded(this, [this] {
        FailingAs("已经结账，但是账单没有打印出来", [this] { PrintPaidReceipt(dm_, checkout_.bill.key); });
    });
    // The kitchen must still hear of the dishes that the guests sent back.
    for (const int line : unsent.returned_lines)
        Guarded(this, [this, line] { PrintReturnSlip(dm_, ReturnSlipOf(dm_, line)); });
    // Only PayCash asks for the drawer, and the till's own setting must allow it too.
    if (drawer == Drawer::Opens && dm_.ini.ReadBool("CashBoxSetting", "Avaiable"))
        Guarded(this, [this] { FailingAs("已经结账，但是钱箱没有打开", [this] { OpenCashDrawer(dm_); }); });
    accept();
}

// Each is refused when emptied or outside its shape: an empty one would quietly give or take nothing.
PendingPayment Tjiezhang_frm::WithEntries(PendingPayment payment) const {
    // The points field is hidden when the bill earns none, so it is not read then: a refusal there
    // would be one the cashier could not correct.
    payment.jifen = checkout_.sheet.Totals().earns_points ? points_->CheckedNumber() : 0;
    // Replaces the rebate that the payment's maker filled in, even if the cashier left the
    // suggestion as it was.
    payment.fanquan = rebate_->CheckedNumber();
    payment.fapiao = invoice_->CheckedNumber();
    return payment;
}

// A draft shows what is typed, as far as it is a number.
Report Tjiezhang_frm::Draft() const {
    // The tender is left out, so a preview does not say by which means the bill is paid.
    return PrePrintReceipt(dm_, checkout_,
                           {.zfjine = paid_->Number(),
                            .jifen = points_->Number(),
                            .fanquan = rebate_->Number(),
                            .fapiao = invoice_->Number()});
}

void Tjiezhang_frm::Announce() {
    // Speaks the amount due, not the amount handed over, both for the hint button and after
    // paying.
    AnnounceAmount(dm_, MoneyToChineseUpperZeroed(checkout_.sheet.Totals().due));
}

bool CheckOutTable(Tdm& dm, int xs_id, QWidget* parent) {
    const bool settled = Tjiezhang_frm(dm, Checkout::OfTable(dm, xs_id), parent).ShowModal();
    // Sent only for a settled bill; cancelling, or a bill that changed meanwhile, returns false
    // without it.
    if (settled) dm.BroadcastRefresh();
    return settled;
}

}  // namespace mensaro
