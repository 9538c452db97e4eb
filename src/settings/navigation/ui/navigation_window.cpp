#include "settings/navigation/ui/navigation_window.h"

#include <QTabWidget>

#include "settings/navigation/ui/navigation_pages.h"

namespace mensaro {
namespace {

QStringList PagesOf(Tdaohang_frm::Mode mode) {
    if (mode == Tdaohang_frm::Mode::Settings) return {"系统设置"};
    if (mode == Tdaohang_frm::Mode::Statistics) return {"业务查询", "经理查看"};
    return {"基础信息", "基本业务", "业务查询", "原材料管理"};
}

// The tiles as a board takes them. Where columns differ in length, the first ones are longer.
QList<NavigationTile> RowByRow(const NavigationPage& page) {
    if (page.order == NavigationPage::ByRows) return page.tiles;
    const int count = page.tiles.size();
    QList<NavigationTile> tiles;
    for (int cell = 0; cell < count; ++cell) {
        const int column = cell % page.columns;
        const int column_start = column * (count / page.columns) + std::min(column, count % page.columns);
        tiles << page.tiles[column_start + cell / page.columns];
    }
    return tiles;
}

QWidget* NewBoard(Tdm& dm, const NavigationPage& page, QWidget* window) {
    auto* board = new TileBoard(dm, page.columns);
    board->layout()->setContentsMargins(12, 12, 12, 12);
    const auto add = [&](const NavigationTile& tile) {
        if (!tile.heading.isEmpty()) board->AddHeading(tile.heading);
        return board->AddTile(tile.look, [&dm, window, command = tile.command] { dm.Run(command, window); });
    };
    for (const NavigationTile& tile : RowByRow(page)) add(tile);
    for (const NavigationTile& tile : page.hidden_tiles) add(tile)->hide();
    return board;
}

}  // namespace

Tdaohang_frm::Tdaohang_frm(Tdm& dm, Mode mode, QWidget* parent) : Window("daohang_frm", "基础设置", parent) {
    Add(NewLabel("基础设置", "heading"));
    QTabWidget* tabs = Add(Named("pages", new QTabWidget), 1);
    for (const NavigationPage& page : NavigationPages()) {
        if (PagesOf(mode).contains(page.title)) tabs->addTab(NewBoard(dm, page, this), page.title);
    }
    setFixedSize(950, 645);
}

}  // namespace mensaro
