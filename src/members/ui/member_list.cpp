/*
 * Shows the member list in one of two shapes: a picker that closes with the chosen row current, or
 * the maintenance list with its command bar, menus and pop-up. Both share the finder, which also
 * supplies the query for the rows. Commands on one existing member mostly go through OnMember,
 * which reads the member afresh, runs the action and then refreshes that row. Batch entry and
 * import read the whole list again instead, and so does a completed transfer.
 */
#include "members/ui/member_list.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/logs.h"
#include "core/setting_rows.h"
#include "core/ui/password_prompt.h"
#include "members/accounts/ui/card_kind_list.h"
#include "members/accounts/ui/import_wizard.h"
#include "members/accounts/ui/member_dialog.h"
#include "members/cards/ui/read_card.h"
#include "members/money/ui/prepaid_goods_lists.h"
#include "members/money/ui/top_up_dialog.h"
#include "members/money/ui/transfer_dialog.h"
#include "members/queries/ui/record_windows.h"
#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {
namespace {

// In the footer, the label stands under the card number, the name column counts the rows, and four
// numeric columns show their sums.
Columns ListColumns(const Tdm& dm) {
    const auto column = [&dm](const char* name) { return MemberColumn(dm, name); };
    return {column("bkriqi"),
            column("cardno").Footer("合计："),
            column("mingcheng").Count(),
            column("cardkind"),
            column("jifen").Sum(),
            column("ye").Sum(),
            MoneyColumn("DianZiQuan", "电子券余额").Sum(),
            column("buyfirst"),
            MoneyColumn("overdraft", "允许透支金额").Sum(),
            column("dianhua"),
            column("dizhi"),
            column("area")};
}

// Guards the commands that need the member's own password. The card is checked first, so for a
// card that is refused by exception no password is asked.
bool OwnerAgrees(QWidget* parent, const Row& member) {
    RequireUsableCard(member);
    return AskMemberPassword(parent, member.Text("mm"));
}

// Makes a row action for a window whose constructor takes `dm`, the member and the parent. The
// result holds a reference and a pointer, so `dm` and the parent must outlive the menu that keeps
// it.
template <class List>
std::function<void(const Row&)> ShowPrepaid(Tdm& dm, QWidget* parent) {
    return [&dm, parent](const Row& member) {
        RequireNotSuspended(member);
        List(dm, member, parent).ShowModal();
    };
}

}  // namespace

Thy_frm::Thy_frm(Tdm& dm, Use use, QWidget* parent)
    : ListWindow(dm, "hy_frm", "会员信息", ListColumns(dm), parent), dm_(dm) {
    if (use == Use::Pick) {
        AddPickerButtons();
    } else {
        AddMaintenanceButtons();
    }
    AddFinder();
}

void Thy_frm::AddPickerButtons() {
    // On an empty grid OK counts as a cancel. A caller that sees the dialog accepted may therefore
    // rely on the grid having a current row.
    SetDefaultCommand(
        MakePrimary(AddButton("确定", [this] { done(Grid().IsEmpty() ? Rejected : Accepted); })));
    AddButton("取消", [this] { reject(); });
}

void Thy_frm::AddMaintenanceButtons() {
    auto* bar = AddAbove(new CommandBar);
    bar->AddButton("新增", "add", [this] { AddMember(); });
    // The dialog's result is not needed, because OnMember reads the row again either way.
    const auto modify = [this](const Row& member) { Thy_add_frm(dm_, member.Id(), this).ShowModal(); };
    SetDefaultCommand(bar->AddButton("修改", "edit", OnMember(modify)));
    // Not wrapped in OnMember, which would read the member again after the deletion. If
    // DeleteMember throws, the row stays in the grid.
    bar->AddButton("删除", "delete", [this] {
        if (Grid().IsEmpty()) return;
        DeleteMember(dm_, Grid().Current()->Id());
        Grid().Remove(Grid().CurrentIndex());
    });
    bar->AddButton("批量新增", "users", [this] {
        if (Thy_addbatch_frm(dm_, this).ShowModal()) ShowNewMembers();
    });
    bar->AddButton("导入", "import", [this] { Import(); });
    bar->AddButton("导出", "export", [this] {
        if (ExportGrid(Grid())) WriteOperationLog(dm_, kBasicOperation, "导出了会员信息");
    });
    QMenu* menu = bar->AddMenu("会员其它操作", "menu");
    AddCardCommands(menu);
    menu->addSeparator();
    AddListCommands(menu);
    AddPrepaidGoodsButton();
    AddPopup();
}

void Thy_frm::AddCardCommands(QMenu* menu) {
    const auto add = [this, menu](const QString& text, RowAction action) {
        AddAction(menu, text, OnMember(std::move(action)));
    };
    add("停用会员卡", [this](const Row& member) {
        RequireNotSuspended(member);
        Suspend(member, true);
    });
    add("补\\换卡", [this](const Row& member) {
        if (OwnerAgrees(this, member)) Tbuka_frm(dm_, member, this).ShowModal();
    });
    add("充值", [this](const Row& member) {
        RequireUsableCard(member);
        Thychongmoney_frm(dm_, member, this).ShowModal();
    });
    add("转账", [this](const Row& member) {
        // A transfer also changes a second member, whose row OnMember would not refresh, so the
        // whole list is read again.
        if (OwnerAgrees(this, member) && Tcard_operate_frm(dm_, member, this).ShowModal()) Reload();
    });
    add("修改电子券余额", [this](const Row& member) { ChangeCoupons(member); });
}

void Thy_frm::AddListCommands(QMenu* menu) {
    AddAction(menu, "短信群发", [this] { SendSms(Command::SendSms); });
    AddAction(menu, "短信群发（代发库）", [this] { SendSms(Command::QueueSms); });
    AddAction(menu, "导出手机号", [this] {
        const QString path = ExportMemberPhones(dm_, Grid().ShownRows());
        // If the system cannot open the exported file, the message at least tells the user where
        // it is.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            ShowMessage(this, "手机号已导出到 " + path);
    });
    AddAction(menu, "补\\换卡记录", [this] {
        dm_.Require(Right::ReissueQuery);
        Tbuka_ck_frm(dm_, this).ShowModal();
    });
    // Runs at the click and not while the menu is built, so the report gets the rows shown at that
    // moment.
    const auto report = [this] { return Report{"会员信息", {}, {{kMainDataset, Grid().ShownRows()}}}; };
    AddAction(menu, "打印会员列表", [this, report] { PreviewReport(dm_, report(), this); });
    AddAction(menu, "打印设计", [this, report] { DesignReport(dm_, report(), this); });
}

// Hidden, since nothing in this program sells prepaid goods.
void Thy_frm::AddPrepaidGoodsButton() {
    auto* menu = Named("pmother", new QMenu(this));
    AddAction(menu, "查看存储商品", OnMember(ShowPrepaid<Tchongsp_ck_frm>(dm_, this)));
    AddAction(menu, "查看充次记录", OnMember(ShowPrepaid<Tchongsp_xx_frm>(dm_, this)));
    AddAction(menu, "查看充次消费", OnMember(ShowPrepaid<Tchongsp_xsxx_frm>(dm_, this)));
    // The button's own action is empty because a click opens the menu attached below.
    QPushButton* button = Bar().AddButton("查看存储商品", "goods", [] {});
    button->setMenu(menu);
    button->hide();
}

void Thy_frm::AddPopup() {
    auto* popup = new QMenu(this);
    AddAction(popup, "保存布局", [this] { SaveGridLayout(dm_, Grid()); });
    QAction* resume =
        AddAction(popup, "启用会员卡", OnMember([this](const Row& member) { Suspend(member, false); }));
    // The signal comes just before the menu appears, so the item's visibility follows the current
    // row at each opening. IsEmpty is tested first because Current() is dereferenced after it.
    Connect(popup, &QMenu::aboutToShow, this,
            [this, resume] { resume->setVisible(!Grid().IsEmpty() && IsCardSuspended(*Grid().Current())); });
    Grid().SetPopup(popup);
}

void Thy_frm::AddFinder() {
    QLineEdit* search = Bar().AddField("会员卡号/卡类型：", NewEdit("search"));
    const auto filter = [this, search] { Grid().QuickFilter(search->text()); };
    // Where card numbers must be read from the card, typing is barred. The card-reading button
    // below is given this field and the same filter.
    search->setReadOnly(CardNumbersMustBeRead(dm_));
    search->setFocus();
    OnEnter(search, filter);
    Grid().SteerFrom(search);
    Bar().AddButton("查找", "search", filter);
    Bar().AddField({}, NewReadCardButton(dm_, "读卡", search, filter));
    Bar().AddStretch();
    QCheckBox* with_suspended = Bar().AddField({}, NewCheckBox("with_suspended", "显示停用会员"));

    CategoryTree* kinds = FillCardKindTree(dm_, AddTree());
    // A search typed for the former kind would also narrow the newly chosen one, so it is cleared.
    Connect(kinds, &CategoryTree::CurrentChanged, this, [this] { Grid().QuickFilter({}); });
    Connect(with_suspended, &QCheckBox::toggled, this, [this, kinds] {
        // Without the blocker, SelectId(0) could announce a change of kind and set off the tree's
        // handlers before the Reload below. The blocker lasts to the end of this lambda.
        const QSignalBlocker quiet(kinds);
        kinds->SelectId(0);
        Reload();
    });
    ShowSuspendedInRed(Grid());
    // The tree and the check box are read each time the query runs, so a Reload picks up their
    // present state.
    ShowRows([this, kinds, with_suspended] {
        return ListMembers(dm_, kinds->CurrentId(), with_suspended->isChecked());
    });
}

Action Thy_frm::OnMember(RowAction action) {
    return [this, action] {
        if (Grid().IsEmpty()) return;
        // The id is kept instead of the row, because the action may reload the list and so replace
        // the row that Current() points to.
        const int id = Grid().Current()->Id();
        action(GetMember(dm_, id));
        // The row is looked up by id again, since a reload may have moved it or dropped it; if it
        // is not found, nothing is replaced. An action that throws never gets here, and the row
        // stays as it was.
        if (Grid().SelectId(id)) Grid().Replace(Grid().CurrentIndex(), ListedMember(dm_, id));
    };
}

void Thy_frm::AddMember() {
    // Id 0 opens the dialog for a new member, and MemberId() gives the new id once the dialog is
    // accepted.
    Thy_add_frm dialog(dm_, 0, this);
    if (!dialog.ShowModal()) return;
    // Cleared before the row is appended, so that an earlier search does not hide the new member.
    Grid().QuickFilter({});
    Grid().Append(ListedMember(dm_, dialog.MemberId()));
}

void Thy_frm::Import() {
    // The picker is gone before the import begins, which may run long.
    const std::optional<int> kind = [this]() -> std::optional<int> {
        Th_hy_fenlei picker(dm_, this);
        if (!picker.ShowModal()) return std::nullopt;
        return picker.KindId();
    }();
    if (!kind) return;
    // The list is read again below whatever this dialog returns.
    Tkh_dr_frm(dm_, *kind, this).ShowModal();
    ShowNewMembers();
}

// An earlier search would hide them.
void Thy_frm::ShowNewMembers() {
    Grid().QuickFilter({});
    Reload();
}

// Serves both directions: true suspends the card, false puts it back into use. Both callers come
// through OnMember, which refreshes the row afterwards, so nothing is reloaded here.
void Thy_frm::Suspend(const Row& member, bool suspended) {
    if (Confirm(this, (suspended ? "是否停用" : "是否启用") + member.Text("mingcheng") + "的会员卡")) {
        SuspendMemberCard(dm_, member.Id(), suspended);
    }
}

// Unlike the checkout's protected operations, this one is closed while it has no password.
void Thy_frm::ChangeCoupons(const Row& member) {
    if (!OperationPassword(dm_.db, protection::kCouponChange)) {
        // Leaving by exception also skips the refresh in OnMember, which is not needed as nothing
        // has changed.
        throw Refusal("修改电子券余额需要密码。请先在系统设置中设置操作密码，并勾选“修改代金券余额”。");
    }
    if (AskOperationPassword(dm_, this, protection::kCouponChange))
        TXiuGaiDaiJinQuan_frm(dm_, member, this).ShowModal();
}

void Thy_frm::SendSms(Command command) {
    // The phone numbers of the shown rows go out as one text, one number to a line. The two menu
    // entries differ in `command` alone.
    dm_.Run(command, this, {{"phones", Texts(Grid().ShownRows(), "dianhua").join('\n')}});
}

}  // namespace mensaro
