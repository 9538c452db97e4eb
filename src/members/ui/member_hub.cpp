/*
 * Builds the member module's start page from a table of sections and tiles, and runs the same
 * steps for each tile clicked: check the right, perhaps move members to the card kind their points
 * call for, show a modal window, perhaps move them again. Sections() holds the table, and the
 * page's constructor turns it into headings and tiles. The help window is plain text made of
 * titled paragraphs.
 */
#include "members/ui/member_hub.h"

#include "core/card_kind_upgrade.h"
#include "members/accounts/ui/card_kind_list.h"
#include "members/cards/ui/reader_settings.h"
#include "members/money/ui/commission_dialog.h"
#include "members/money/ui/top_up_rules_window.h"
#include "members/queries/ui/record_windows.h"
#include "members/ui/member_list.h"
#include "members/ui/redemption_dialog.h"
#include "platform/ui/tile_board.h"

namespace mensaro {
namespace {

constexpr int kTilesPerLine = 4;

// When the members whose card kind follows their points are moved.
enum class Upgrade { Never, Before, After };

struct HubTile {
    Tile tile;
    Right right;
    Upgrade upgrade;
    // A plain function pointer is enough, because Show carries its options as template arguments
    // and nothing has to be captured.
    void (*show)(Tdm& dm, QWidget* parent);
};

struct HubSection {
    QString heading;
    QList<HubTile> tiles;
};

// The options go between `dm` and the parent: Show<Thy_frm, Thy_frm::Use::Maintain> constructs
// Thy_frm(dm, Use::Maintain, parent), and Show<Thycard_frm> constructs Thycard_frm(dm, parent).
// The dialog is a temporary that lives until ShowModal returns.
template <class Dialog, auto... options>
void Show(Tdm& dm, QWidget* parent) {
    Dialog(dm, options..., parent).ShowModal();
}

// Takes an unused Tdm to match HubTile::show; Show does not fit here, since the help window's
// constructor takes just a parent.
void ShowHelp(Tdm&, QWidget* parent) {
    Thelp_hy_frm(parent).ShowModal();
}

// The order here is the order on the page. `Before` lets a window open with card kinds that are up
// to date, while the window that edits the card kinds has `After`, since its changes can alter
// which kind a member's points lead to.
QList<HubSection> Sections() {
    using enum Upgrade;
    return {
        {"会员设置及管理",
         {{{"会员管理", "会员信息管理", "users", 61},
           Right::Members,
           Before,
           Show<Thy_frm, Thy_frm::Use::Maintain>},
          {{"卡类型设置", "会员卡等级类型", "card", 57}, Right::CardKinds, After, Show<Thycard_frm>},
          {{"卡充值方案设置", "两种充值方式的设置", "money", 58},
           Right::TopUpRules,
           Never,
           Show<Tchongmoneygz_frm>},
          {{"推广会员提成", "介绍会员给职员的提成设置", "user", 59},
           Right::MemberCommissions,
           Never,
           Show<Tywy_tc_frm>},
          {{"积分兑换", "积分兑换", "gift", 60}, Right::RedeemPoints, Before, Show<Txs_jf_frm>},
          {{"M1读卡器设置", "启用M1读卡器设置", "settings", 23}, Right::None, Never, Show<TM1_seting_frm>},
          {{"IC读卡器设置", "启用IC读卡器设置", "settings", 23}, Right::None, Never, Show<Tic_setting_frm>}}},
        {"会员相关操作的查询",
         {{{"会员办卡时间查询", "办卡时间查询", "calendar", 63},
           Right::CardIssueQuery,
           Before,
           Show<Thy_ck_frm>},
          {{"会员充值查询", "会员充值记录", "bill", 64}, Right::TopUpQuery, Before, Show<Tchongmoneyck_frm>},
          {{"会员转账查询", "会员之间转账的查询", "swap", 66},
           Right::TransferQuery,
           Before,
           Show<Tck_cardoperate_frm>},
          {{"补卡/换卡查询", "卡的操作的查询", "refresh", 65},
           Right::ReissueQuery,
           Before,
           Show<Tbuka_ck_frm>},
          {{"会员初始金额查询", "会员初始金额查询", "list", 62},
           Right::OpeningBalanceQuery,
           Before,
           Show<Thyk_chushije_frm>},
          {{"积分兑换查看", "积分兑换查看", "star", 60},
           Right::RedemptionQuery,
           Never,
           Show<Taddjf_ck_frm>}}},
        {"会员部分的操作说明", {{{"操作方法说明", "操作方法", "info", 60}, Right::None, Never, ShowHelp}}},
    };
}

}  // namespace

Thy_main_frm::Thy_main_frm(Tdm& dm, QWidget* parent) : Window("hy_main_frm", "会员管理", parent) {
    auto* board = Add(new TileBoard(dm, kTilesPerLine), 1);
    for (const HubSection& section : Sections()) {
        board->AddHeading(section.heading);
        for (const HubTile& entry : section.tiles) {
            // `entry` is captured by value, because the list returned by Sections() is gone long
            // before a tile is clicked. `dm` is captured by reference and must outlive the page.
            board->AddTile(entry.tile, [this, &dm, entry] {
                // Nothing looks at a result here, so a refusal has to leave by exception. Coming
                // first, it then stops the upgrade as well as the window.
                dm.Require(entry.right);
                if (entry.upgrade == Upgrade::Before) UpgradeMemberCardKinds(dm);
                entry.show(dm, this);
                if (entry.upgrade == Upgrade::After) UpgradeMemberCardKinds(dm);
            });
        }
    }
}

Thelp_hy_frm::Thelp_hy_frm(QWidget* parent) : Window("help_hy_frm", "会员模块帮助信息", parent) {
    const Row points{{"一、卡类型",
                      "先在“卡类型设置”中建立卡类型，填写名称、积分规则和商品折扣。积分下限是升到这种卡所需的"
                      "积分，各类型不能相同。"},
                     {"二、充值方案",
                      "“满多少送多少”按金额区间赠送，对所有会员卡有效；“按充值比率”针对指定的卡类型。两种方案"
                      "同时只有一种生效。"},
                     {"三、推广提成",
                      "在“推广会员提成”中设置员工每介绍一名会员的提成，以及会员每充值100元员工所得的提成。"},
                     {"四、自动升级", "增加会员时勾选“是否自动升级”，该会员的卡类型就随可用积分自动升降。"},
                     {"五、会员卡操作",
                      "充值、转账、补换卡和停用都在会员列表的“会员其它操作”中。要启用已停用的卡，请勾选“显示"
                      "停用会员”，再用右键点击该会员。"}};
    // Each title doubles as the column name by which its paragraph is looked up, so the titles
    // have to differ.
    for (const QString& title : points.Names()) {
        QLabel* text = NewLabel(points.Text(title));
        text->setWordWrap(true);
        text->setMinimumWidth(560);
        Add(Titled(title, text));
    }
    AddButton("关闭", [this] { reject(); });
}

}  // namespace mensaro
