/*
 * Finds a member by typed text or by card and puts the result into the Checkout that the panel
 * shares with its owner. Both ways meet in Offer, which loads a single match at once and lists
 * several for picking. After loading or clearing, ShowMember redraws from the checkout and only
 * then does changed_ tell the owner.
 */
#include "checkout/bill/ui/member_panel.h"

#include <QVBoxLayout>

#include "members/cards/ui/read_card.h"

namespace mensaro {
namespace {

constexpr int kPickListHeight = 180;

QString Details(const CheckoutMember& member) {
    // All seven texts go into one arg() call, so a percent sign inside a card number or kind is
    // not taken for a placeholder.
    return QString("卡号：%1　　卡类型：%2　　享受折扣：%3　　%4\n可用余额：%5　　电子券：%6　　可用积分：%7")
        .arg(member.cardno, member.cardkind, FormatNumber(member.card.MemberRate),
             member.card.MemberPrices ? QString("享受会员价") : QString(), FormatMoney(member.ye),
             FormatMoney(member.DianZiQuan), FormatNumber(member.jifen));
}

}  // namespace

CheckoutMemberPanel::CheckoutMemberPanel(Tdm& dm, Checkout& checkout, Action changed)
    : dm_(dm), checkout_(checkout), changed_(std::move(changed)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(NewSearchLine());
    layout->addWidget(pick_list_ = NewPickList());
    layout->addWidget(details_);
    layout->addWidget(suspended_);
    details_->setWordWrap(true);
    ShowMember();
}

QWidget* CheckoutMemberPanel::NewSearchLine() {
    name_->setPlaceholderText("姓名、卡号、首拼或电话");
    // textEdited fires for typing only, so the setText in ShowMember does not write back into the
    // checkout.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { checkout_.guest_name = text; });
    // Enter has two meanings: it picks while the list is open and searches otherwise.
    OnEnter(name_, [this] { pick_list_->isVisible() ? Pick() : Search(); });
    if (IcReaderOn(dm_)) {
        for (const Qt::Key key : {Qt::Key_R, Qt::Key_F3}) OnKeyPress(name_, key, [this] { ReadCard(); });
    }
    QPushButton* read = NewButton("读卡R", "card", [this] { ReadCard(); });
    if (!CardReaderOn(dm_)) read->hide();
    return SideBySide({{name_, 1},
                       NewButton("查找", "search", [this] { Search(); }),
                       NewButton("清除", "close",
                                 [this] {
                                     checkout_.ClearMember();
                                     ShowMember();
                                     changed_();
                                 }),
                       read});
}

QWidget* CheckoutMemberPanel::NewPickList() {
    matches_ = new DataGrid("matches", {TextColumn("cardno", "会员卡号"), TextColumn("mingcheng", "会员姓名"),
                                        TextColumn("pinyin", "首拼")});
    matches_->setFixedHeight(kPickListHeight);
    matches_->SteerFrom(name_);
    Connect(matches_->View(), &QTableView::clicked, this, [this] { Pick(); });
    OnEnter(matches_->View(), [this] { Pick(); });
    return SideBySide(
        {{matches_, 1},
         Stacked({Named("pick", NewButton("确定", {}, [this] { Pick(); })),
                  Named("cancel_pick", NewButton("取消", {}, [this] { pick_list_->hide(); })), nullptr})});
}

// Does nothing while a member is loaded; that member has to be cleared first.
void CheckoutMemberPanel::Search() {
    if (!checkout_.member) Offer(SearchCheckoutMembers(dm_, name_->text()));
}

void CheckoutMemberPanel::ReadCard() {
    if (checkout_.member) return;
    const std::optional<CardNumber> card = ReadMemberCard(dm_, this);
    // No card, or one without a number, ends the reading quietly instead of searching for an empty
    // number.
    if (!card || card->number.isEmpty()) return;
    Offer(CheckoutMembersOfCard(dm_, card->number, card->width));
}

void CheckoutMemberPanel::Offer(const Rows& members) {
    // Decided before the refusal and the single match, so a list left from an earlier search
    // disappears in both cases.
    pick_list_->setVisible(members.size() > 1);
    if (members.isEmpty()) throw Refusal("没有查找到该客户");
    if (members.size() == 1) return LoadMember(members.first().Id());
    matches_->SetRows(members);
    matches_->Select(0);
    // The list is steered from the name field, so focus stays there and Enter picks the selected
    // row.
    name_->setFocus();
}

void CheckoutMemberPanel::Pick() {
    if (const std::optional<Row> member = matches_->Current()) LoadMember(member->Id());
}

void CheckoutMemberPanel::LoadMember(int hy_id) {
    checkout_.LoadMember(dm_, hy_id);
    ShowMember();
    changed_();
}

// Draws everything from the checkout and closes the list. The name can be typed only while no
// member is loaded, and a suspended card still shows its details, with the warning below them.
void CheckoutMemberPanel::ShowMember() {
    const std::optional<CheckoutMember>& member = checkout_.member;
    pick_list_->hide();
    name_->setText(checkout_.guest_name);
    name_->setReadOnly(member.has_value());
    details_->setText(member ? Details(*member) : QString());
    details_->setVisible(member.has_value());
    suspended_->setVisible(member && !member->card.Usable);
}

}  // namespace mensaro
