// Opens the window of every command on the demo shop and saves its picture into build/screenshots/.
#include <QTabBar>

#include "app/command_table.h"
#include "books.h"
#include "demo_shop.h"
#include "support/driver.h"
#include "tableservice/map/ui/main_window.h"

namespace mensaro {
namespace {

class Tour : public ShopWindowTest {
protected:
    Tour() {
        BindCommands(dm);
        FillDemoShop(dm);
    }

    void LookAtEveryPage() {
        Screenshot("-demo");
        // The first picture already shows page 0, so pages count from 1: a bar with three tabs
        // adds -demo1 and -demo2. A bar that is not visible, such as one on an unselected page, is
        // skipped.
        for (QTabBar* tabs : Top()->findChildren<QTabBar*>()) {
            for (int page = 1; page < tabs->count() && tabs->isVisible(); ++page) {
                SelectTab(tabs->tabText(page));
                Screenshot(QString("-demo%1").arg(page));
            }
        }
    }
};
ON_BOTH_ENGINES(Tour);

TEST_P(Tour, EveryCommandOpensAWindowThatFitsTheScreen) {
    EXPECT_EQ(CheckBooks(db), QStringList());
    Open<TMain_frm>(dm);
    ClickAt(Find<QAbstractScrollArea>("Mgrid1").viewport(), {20, 20});
    Screenshot("-demo");
    Press(Qt::Key_F2);
    Screenshot("-demo");
    Press(Qt::Key_Escape);

    // These would leave the main window on top, and the ASSERT_NE below would end the loop at the
    // first of them.
    const QList windowless = {Command::BroadcastRefresh, Command::Terminate,    Command::Restart,
                              Command::PrePrintBill,     Command::ClearAllData, Command::ClearBusinessData};
    const Row arguments = {{"id", 1},
                           {"xs_id", db.Scalar("select zdh from zy where zbianhao = '201'")},
                           {"phones", "13800000001"}};
    for (int number = 0; number < static_cast<int>(Command::Count); ++number) {
        if (windowless.contains(Command(number))) continue;
        SCOPED_TRACE(number);
        // Frees all tables for this one command; the update at the end of the round marks those
        // with a bill number as occupied again.
        if (Command(number) == Command::Stocktaking) db.ExecSql("update zy set zhuangtai = '空闲'");
        Run([&] { dm.Run(Command(number), Top(), arguments); });
        // Both checks are fatal because later rounds start from the main window: a command must
        // put a window on top, and a single Escape must close it.
        ASSERT_NE(TopName(), "Main_frm");
        LookAtEveryPage();
        Press(Qt::Key_Escape);
        ASSERT_EQ(TopName(), "Main_frm");
        db.ExecSql("update zy set zhuangtai = '开单' where zdh <> 0");
    }
    EXPECT_EQ(till.commands_run, QList<Command>());
}

TEST(ShippedTemplates, AllPrintEvenWithoutData) {
    Shop shop;
    for (const QFileInfo& file : QDir(shop.dm.Path("report")).entryInfoList({"*.fr3"})) {
        shop.dm.Print({file.completeBaseName()}, kPdfPrinter);
        // An expression left unfilled would show as text such as [frxdbsethcdy."bz"], so neither
        // the bracket nor the prefix may appear in the print.
        EXPECT_THAT(shop.printers.jobs.last().Text(), testing::Not(testing::AnyOf(Has("["), Has("frx"))))
            << file.fileName().toStdString();
    }
}

}  // namespace
}  // namespace mensaro
