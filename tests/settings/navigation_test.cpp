/*
 * Drives the navigation window and the basic settings hub as a user would, by tab, tile and key.
 * Tiles do no work themselves: a click runs a command, which the till records, and a handler put
 * into dm.commands decides what opens.
 */
#include "settings/navigation/ui/basic_settings_hub.h"
#include "settings/navigation/ui/navigation_pages.h"
#include "settings/navigation/ui/navigation_window.h"
#include "stock/materials/ui/stocktaking_windows.h"
#include "support/driver.h"

namespace mensaro {
namespace {

using Mode = Tdaohang_frm::Mode;

class Navigation : public WindowTest {};

TEST_F(Navigation, EachModeHasItsPagesAndEveryTileItsCommandAndItsOwnIcon) {
    const QList<NavigationPage> pages = NavigationPages();
    // Maps an icon to the first tile seen with it. An unknown icon yields the tile itself and
    // passes, while a second tile with the same icon fails. Page 2 appears in two modes and still
    // passes, because the pointers lead into the one pages list kept for the whole test.
    QMap<QString, const NavigationTile*> icons;
    for (const auto& [mode, shown] :
         {std::pair(Mode::BasicData, QList{0, 1, 2, 5}), std::pair(Mode::Settings, QList{3}),
          std::pair(Mode::Statistics, QList{2, 4})}) {
        Open<Tdaohang_frm>(dm, mode);
        EXPECT_EQ(Find<QTabWidget>("pages").count(), shown.size());
        for (const int page : shown) {
            SelectTab(pages[page].title);
            Screenshot(QString::number(page));
            EXPECT_FALSE(Shows("销售") || Shows("销售查看"));
            for (const NavigationTile& tile : pages[page].tiles) {
                Click(tile.look.caption);
                EXPECT_EQ(till.commands_run.last(), tile.command);
                EXPECT_EQ(icons.value(tile.look.icon, &tile), &tile);
                icons[tile.look.icon] = &tile;
            }
        }
        Press(Qt::Key_Escape);
    }
}

TEST_F(Navigation, StocktakingWaitsUntilNoTableIsOpen) {
    dm.commands[Command::Stocktaking].handler = [this](QWidget* parent, const Row&) {
        return Tycl_kcpd_frm(dm, parent).ShowModal();
    };
    // A row in state 开单 blocks stocktaking; once it is changed to 清理, the same click opens the
    // window.
    const int table = db.Insert("zy", {{"zhuangtai", "开单"}});
    Open<Tdaohang_frm>(dm, Mode::BasicData);
    SelectTab("原材料管理");
    Click("原材料库存盘点");
    ExpectMessage("当前有正在消费的台位，不能进行盘点");
    db.Update("zy", table, {{"zhuangtai", "清理"}});
    Click("原材料库存盘点");
    EXPECT_EQ(TopName(), "ycl_kcpd_frm");
    Press(Qt::Key_Escape);
}

TEST_F(Navigation, TheBasicSettingsHubEmbedsItsThreeLists) {
    Open<Txtsz_frm>(dm);
    EXPECT_TRUE(Shows("sp_frm"));
    Screenshot();
    Click("台位设置");
    Click("员工设置");
    EXPECT_TRUE(Shows("yg_frm"));
    // The row is added while the staff list is showing, so it can appear only if the table list is
    // read again on return.
    db.Insert("zy", {{"zbianhao", "8"}});
    Click("台位设置");
    EXPECT_EQ(Cells("zbianhao"), QStringList{"8"});
    ClickItem("grid", "8");
    Press(Qt::Key_Escape);
    EXPECT_EQ(TopName(), "");
}

}  // namespace
}  // namespace mensaro
