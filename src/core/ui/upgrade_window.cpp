/*
 * Shows a wizard of two pages, an introduction and a page whose button runs UpgradeSchema and logs
 * its start and end. One button at the bottom first turns the page and then closes the window.
 */
#include "core/ui/upgrade_window.h"

#include <QPlainTextEdit>
#include <QStackedWidget>

#include "core/shop_schema.h"

namespace mensaro {
namespace {

constexpr char kIntroduction[] =
    "☉本向导将前一版本的数据库升级至当前版本。\n"
    "☉每安装好升级版本后首先运行本向导，\n"
    "☉本向导只需成功执行一次即可。\n\n"
    "☆注意：请在升级前备份数据库文件，\n"
    "以做到有备无患！";

QWidget* NewUpgradePage(Tdm& dm) {
    auto* log = Named("log", new QPlainTextEdit);
    log->setReadOnly(true);
    QPushButton* start = NewButton("开始升级", "database", [log, &dm] {
        log->appendPlainText("***********开始升级*************");
        // Paints the starting line now, since the upgrade blocks this thread until it is done. If
        // it throws, the finishing line is not written.
        log->repaint();
        UpgradeSchema(dm);
        log->appendPlainText("***********升级完成*************");
    });
    return Stacked({NewLabel("升级信息："), {log, 1}, SideBySide({MakePrimary(start), nullptr})});
}

}  // namespace

Tupdata_frm::Tupdata_frm(Tdm& dm, QWidget* parent) : Window("updata_frm", "升级数据库", parent) {
    // The heading is a button in disguise, for the dealer who has edited data/qx.ini.
    QPushButton* heading = Add(NewButton("数据库升级向导：", {}, [&dm] { ImportRightsCatalogue(dm); }));
    SetRole(heading, "heading");
    // Keeps Tab and clicks from giving the focus to what looks like a label.
    heading->setFocusPolicy(Qt::NoFocus);

    auto* pages = Add(new QStackedWidget, 1);
    pages->addWidget(NewLabel(kIntroduction));
    pages->addWidget(NewUpgradePage(dm));
    QPushButton* next = AddButton("下一步-->", {});
    // Attached after the button is created, because the action needs the pointer to change its
    // caption. The page index tells the two roles apart: 0 moves on, 1 closes.
    OnClick(next, [=, this] {
        if (pages->currentIndex() > 0) return accept();
        pages->setCurrentIndex(1);
        next->setText("关闭(&C)");
    });
    resize(440, 340);
}

}  // namespace mensaro
