/*
 * Plays a working day at the front desk through the main window: keys, clicks and codes typed in
 * the quick box go in, and labels, grids, database rows and print jobs are checked. A second
 * strand covers the UDP link between tills, with sockets bound to loopback addresses standing in
 * for the neighbours. Most tests set rights, settings and tables first and call OpenMain after
 * that, since the window reads them as it works. The last class leaves the window and runs
 * AutoBackup directly against a folder on disk.
 */
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QPlainTextEdit>

#include "support/paying.h"
#include "support/print_queues.h"
#include "support/pseudo_terminal.h"
#include "tableservice/front_desk.h"
#include "tableservice/map/auto_backup.h"

namespace mensaro {
namespace {

using testing::AllOf;

class MainWindow : public FrontDeskTest {
protected:
    // The port is read from the window's own link, so tests need no agreed number. The socket is a
    // temporary that is gone after the call; a reply could not be received here.
    void Send(const TMain_frm& window, const QByteArray& datagram) {
        QUdpSocket().writeDatagram(datagram, QHostAddress::LocalHost, window.Link().Port());
    }
};

// The label and the slip prove the typing: the x of "4x" is dropped, so the slip shows 4 guests,
// and gbjd and pj are the pinyin initials of the two dishes, with 3 as the quantity of the second.
TEST_F(MainWindow, TakesAPartyFromTheDoorToTheKitchenByKeyboardAlone) {
    dm.Settings1.FenChuDaYin = true;
    dm.ini.Write("PrintMain", "kdhdc", 1);
    db.Update("zy", room, {{"yg_id", waiter}});
    OpenMain();
    TypeText("101\n4x\n");
    Screenshot();
    Press(Qt::Key_Return);
    TypeText("gbjd\npj");
    Press(Qt::Key_Tab);
    TypeText("3\n");
    Screenshot();
    Press(Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(Cells("sp_mingcheng", "lines"), QStringList({"台位费", "宫保鸡丁", "啤酒"}));
    EXPECT_EQ(Text("lbltw_yg"), "台位：101  负责员工：小王");
    EXPECT_EQ(Text("lblZongJinE"), "88.00");
    // An ASSERT, because jobs[1] is indexed right after it.
    ASSERT_EQ(printers.jobs.size(), 2);
    EXPECT_EQ(printers.jobs[1].printer, "前台");
    // Spaces are stripped first, so the match does not depend on how the slip pads its columns.
    EXPECT_THAT(printers.jobs[1].Text().remove(' '), AllOf(Has("啤酒3瓶"), Has("人数：4")));

    Press(Qt::Key_F7);
    EXPECT_THAT(PrintPreview(printers), Has("88.00"));
}

// Fills the map with 48 more tables, 16 of them with a bill, to show paging and the different tile
// states together.
TEST_F(MainWindow, ShowsAFullHouse) {
    // Nine more categories, "2 楼" to "10 楼", are enough for the pager to read 1/3 below.
    for (int i = 0; i < 9; ++i) db.Insert("zyfl", {{"mingcheng", QString("%1 楼").arg(i + 2)}});
    for (int i = 4; i < 52; ++i) {
        const int table = AddTable(ZeroPad(i, 3), "", hall);
        if (i % 3 == 0)
            OpenBill(dm, {.zy_id = table, .rs = i % 7 + 1, .union_id = i % 2, .tsdc = i % 9 == 0});
        // Hits 16, 31 and 46: the first is being cleaned, the others are out of use. None is a
        // multiple of 3, so no table with a bill has its state overwritten.
        if (i % 15 == 1) db.Update("zy", table, {{"zhuangtai", i == 16 ? "清理" : "停用"}});
    }
    // The reserved period reaches nine seconds either side of now, so the reservation is current
    // while the window is open.
    db.Insert("khydtw",
              {{"khyd_id", 1}, {"zy_id", table3}, {"ydriqi", now.addSecs(-9)}, {"qxriqi", now.addSecs(9)}});
    const int bill = Seat(room, 8);
    for (const int dish : {chicken, fish, cucumber, beer, set_meal})
        Order(bill, dish, 2, dish == fish ? "少盐" : "");
    OpenMain();
    ClickTile(3);
    ClickItem("lines", "啤酒");
    Screenshot();
    EXPECT_TRUE(Shows("btndown"));
    EXPECT_EQ(Text("lblTCPage"), "1/3");
    Click("next_categories");
    EXPECT_TRUE(Shows("3 楼"));
}

// The first 确定 opens 001 and fails at 002. Another till then takes 003, so the second 确定 carries
// on with 002 and stops at 003; 101 is not reached. That gives the bill order 001, 003, 002.
TEST_F(MainWindow, OpensEachSelectedTableUntilOneIsTaken) {
    dm.Settings1.ZengJiaMianFeiShangPin = true;
    db.Insert("mfzs", {{"sp_id", cucumber}, {"shuliang", 1}});
    QUdpSocket other_till;
    // Port 0 lets the system choose a free port, which is then handed to the till as its broadcast
    // port. This must happen before the window opens its link.
    ASSERT_TRUE(other_till.bind(QHostAddress("127.255.255.255"), 0, QUdpSocket::ShareAddress));
    dm.devices.addresses = [] { return QStringList{"127.0.0.2"}; };
    dm.BroadcastPort = other_till.localPort();
    OpenMain();
    ClickTile(0);
    ClickTile(3, Qt::ShiftModifier);
    TableMenu(1, "开单");
    EXPECT_EQ(Text("lbltwbh"), " 001 002 003 101");
    // The space after xs keeps the pattern from matching inserts into xsc, the table of bill
    // lines.
    till.FailAt("insert into xs ", 1);
    Click("确定");
    ExpectMessage("开单失败");
    OpenBill(AddTill().dm, {.zy_id = table3});
    Click("确定");
    ExpectMessage("开单失败，台位状态不是空闲，请选择其它台位再次开单。");
    EXPECT_EQ(Texts(All("xs"), "zy_mingcheng"), QStringList({"001", "003", "002"}));
    // The tables opened before the taken one keep their free goods, and the other tills hear of them.
    EXPECT_EQ(Texts(All("xsc"), "zy_mingcheng"), QStringList({"001", "002"}));
    // The datagram may have arrived while the dialogs ran the event loop. Waiting for a new
    // arrival would then time out, so pending ones are asked for first.
    ASSERT_TRUE(other_till.hasPendingDatagrams() || other_till.waitForReadyRead(2000));
    EXPECT_EQ(other_till.receiveDatagram().data(), "0\r\n");
    EXPECT_EQ(Cells("qtzt", "lines"), QStringList{"赠送"});
    Press(Qt::Key_F1);
    ExpectMessage("请选择空闲的台位");
}

// With the first party gone and 003 seated, the tables in use become 002 and 003. Tile 1, which
// was 002, is now 003; a selection kept by position would put the dish on the wrong bill.
TEST_F(MainWindow, AReloadNeverMovesACommandToAnotherParty) {
    const int first = Seat(table1);
    const int second = Seat(table2);
    TMain_frm& window = OpenMain();
    TableMenu(1, "当前在用台位 （F5返回）");
    DoubleClickTile(1);
    // The settled bill and the freed table are written straight to the database, so the window
    // learns of them only at the reload.
    db.Update("xs", first, {{"djzt", BillState::Settled}});
    db.Update("zy", table1, {{"zhuangtai", "空闲"}, {"zdh", 0}});
    Seat(table3);
    Run([&] { window.LoadTableMap(); });
    DoubleClickItem("dishes", "拍黄瓜");
    Click("确定");
    EXPECT_EQ(Last("xsc").Int("xs_id"), second);
    EXPECT_THAT(Text("lbltw_yg"), Has("002"));
}

TEST_F(MainWindow, ATypedCodeChoosesFocusSelectionAndBillTogether) {
    const int bill = Seat(table1);
    Order(bill, fish);
    db.Update("zy", table3, {{"zhuangtai", "清理"}});
    const int member = db.Insert("hy", {{"cardno", "8001"}, {"dianhua", "13800000000"}});
    Rows arguments;
    for (const Command command : {Command::Checkout, Command::MemberDetail}) {
        dm.commands[command].handler = [&](QWidget*, const Row& given) {
            // Appending makes the list non-empty, so the handler records its row and returns false
            // in a single expression.
            return (arguments << given).isEmpty();
        };
    }
    OpenMain();
    ClickTile(3, Qt::ControlModifier);
    // The typed code replaces the selection of 003 made by the Ctrl click: the opening dialog
    // names 002 alone.
    QuickBox("002", Qt::Key_F1);
    EXPECT_EQ(Text("lbltwbh"), "002");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Grid("lines").IsEmpty());
    Press(Qt::Key_F3);
    ExpectMessage("请选择开单的台位");
    // A code must match in full. "1" finds nothing although 001 exists, and the answer appears in
    // the quick box itself.
    QuickBox("1", Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Text("sEdit1"), "未找到相应的记录");
    QuickBox("001", Qt::Key_Return, Qt::ControlModifier);
    // The number is the member's telephone, not the card, and it still resolves to the member's
    // id.
    QuickBox("13800000000", Qt::Key_F4);
    EXPECT_EQ(arguments, Rows({{{"xs_id", bill}}, {{"id", member}}}));
    // Return on a table being cleaned sets it free.
    QuickBox("003", Qt::Key_Return);
    EXPECT_TRUE(GetTable(dm, table3).IsFree());
}

// The bill is paid through another till while this window still shows its lines. F3 must end in
// the refusal and also clear the lines, with 001 still the chosen table.
TEST_F(MainWindow, ACommandThatFindsTheTableChangedShowsTheMapAsItIsNow) {
    const int bill = Seat(table1);
    Order(bill, fish);
    dm.commands[Command::Checkout].handler = [this](QWidget*, const Row& given) {
        Checkout::OfTable(dm, given.Int("xs_id"));
        return true;
    };
    OpenMain();
    ClickTile(0);
    EXPECT_FALSE(Grid("lines").IsEmpty());

    PayBill(AddTill().dm, bill);
    Press(Qt::Key_F3);
    ExpectMessage("请选择开单的台位");
    EXPECT_TRUE(Grid("lines").IsEmpty());
    EXPECT_THAT(Text("lbltw_yg"), Has("001"));
}

TEST_F(MainWindow, FollowsARenamedCategoryAndTestsRights) {
    till.Deny({Right::OpenTable, Right::Order, Right::Checkout, Right::QuickOrder, Right::TableUse});
    dm.commands[Command::TableUse].right = Right::TableUse;
    OpenMain();
    Click("包间");
    // A table holds its category's name as text, so a rename has to change both zyfl and zy, or
    // the table would drop out of its category.
    db.Update("zyfl", rooms, {{"mingcheng", "雅间"}});
    db.Update("zy", room, {{"leixing", "雅间"}});
    Click("基础数据");
    // The chosen category stays chosen under its new name, and its table 101 stays selected.
    EXPECT_TRUE(Find<QPushButton>("雅间").isChecked());
    EXPECT_EQ(Text("lbltw_yg"), "台位：101");

    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}) {
        Press(key);
        ExpectMessage("您没有操作该功能的权限");
    }
    Click("翻台统计");
    ExpectMessage("您没有操作该功能的权限");
    EXPECT_TRUE(Find<QLineEdit>("sEdit1").isReadOnly());
}

// The answer to a test datagram lands in the quick box. Without the right to quick order the box
// is read-only and the user cannot empty it, so F1 has to go by the clicked tile and not look the
// text up as a code.
TEST_F(MainWindow, AnAnswerInALockedQuickBoxDoesNotBlockTheKeys) {
    till.Deny({Right::QuickOrder});
    Send(OpenMain(), "z\r\n");
    WaitUntil([&] { return !Text("sEdit1").isEmpty(); });
    ClickTile(1);
    Press(Qt::Key_F1);
    EXPECT_EQ(Text("lbltwbh"), "002");
}

TEST_F(MainWindow, TheHubOpensItsWindows) {
    OpenMain();
    // Tabs until the button has focus. The limit of nine keeps a button that cannot be reached
    // from looping forever; the window name checked below then fails.
    for (int i = 0; i < 9 && !Find("预订管理").hasFocus(); ++i) Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    EXPECT_EQ(TopName(), "khyd_frm");
    Press(Qt::Key_Escape);
    Press(Qt::Key_F10);
    EXPECT_EQ(TopName(), "waiMai_frm");
    Press(Qt::Key_Escape);
    // The first element spells out std::pair because the list's type is deduced from it; the
    // second can then be plain braces.
    for (const auto& [item, window] : {std::pair("合并帐单", "hbzd_frm"), {"拆分帐单", "cfzd_frm"}}) {
        Click("帐单管理");
        ChooseMenu(item);
        EXPECT_EQ(TopName(), window);
        Press(Qt::Key_Escape);
    }
}

TEST_F(MainWindow, ASecondTillSeesTheChangeAndTheNotice) {
    Tdm& other = AddTill().dm;
    other.devices.addresses = [] { return QStringList{"127.0.0.3"}; };
    // Opened first, because its link's port becomes the broadcast port of the till under test.
    const TMain_frm& second = Open<TMain_frm>(other);
    dm.devices.addresses = [] { return QStringList{"127.0.0.2", "127.0.0.4"}; };
    dm.BroadcastPort = second.Link().Port();
    Run([&] { TMain_frm(dm, nullptr).exec(); });
    Screenshot();
    Choose("cbbIP", "127.0.0.4");
    Click("取消");

    DoubleClickTile(0);
    Click("确定");
    WaitUntil([&] { return second.findChild<QLabel*>("lbltw_yg")->text().contains("负责员工"); });
    Press(Qt::Key_F6);
    Press(Qt::Key_F8);
    WaitUntil([&] { return second.findChild<QLineEdit*>("sEdit1")->text() == "收到:127.0.0.4的测试"; });
    QuickBox("鲈鱼:卖完了", Qt::Key_F9);
    auto* notices = second.findChild<QPlainTextEdit*>("notices");
    WaitUntil([&] { return notices->isVisible(); });
    // The notice has a colon of its own, which must survive beside the one after the sender's
    // name.
    EXPECT_EQ(notices->toPlainText(), "admin:鲈鱼:卖完了");
    notices->window()->grab().save(ScreenshotPath("tooltip_frm.png"));
}

TEST_F(MainWindow, DropsRubbishAndReloadsOnceForABurst) {
    const TMain_frm& window = OpenMain();
    int reloads = 0;
    // Counts reloads by a query on the categories, adding 1 for each statement that contains it.
    db.Observe([&](const QString& sql) { reloads += sql.contains("from zyfl"); });
    for (const char* datagram : {"", "?", "\xff\xfe", "0\r\n", "0", "0 more"}) Send(window, datagram);
    WaitUntil([&] { return reloads > 0; });
    // Sent after the burst, so once its answer shows, the earlier datagrams have been dealt with
    // and the count can be trusted to be final.
    Send(window, "z\r\n");
    WaitUntil([&] { return Text("sEdit1") == "收到:127.0.0.1的测试"; });
    EXPECT_EQ(reloads, 1);
    // The observer refers to the local counter, while db outlives this function, so it is removed
    // before the counter goes.
    db.Observe({});
}

TEST_F(MainWindow, SpeaksGbkOnTheWire) {
    TerminalLink link;
    // Bound before the peer, since port 0 is settled only here and the peer must listen on the
    // same number.
    link.Bind("127.0.0.2", {"127.0.0.2"}, 0);
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress("127.255.255.255"), link.Port(), QUdpSocket::ShareAddress));
    link.BroadcastRefresh();
    link.SendTestMessage();
    link.SendNotice("admin", "你好");
    // The two characters of 你好 travel as the four GBK bytes C4 E3 BA C3; in UTF-8 they would be
    // six.
    for (const char* expected : {"0\r\n", "z\r\n", "yadmin:\xC4\xE3\xBA\xC3"}) {
        ASSERT_TRUE(peer.hasPendingDatagrams() || peer.waitForReadyRead(2000));
        EXPECT_EQ(peer.receiveDatagram().data(), QByteArray(expected));
    }
}

TEST_F(MainWindow, AFailedBindEndsTheProgramAndAFailedSendRestartsItWhenIdle) {
    QUdpSocket squatter;
    // Held without sharing, so the window's own bind to this port fails. The commands that follow
    // are recorded in commands_run, which lets the test go on.
    ASSERT_TRUE(squatter.bind(QHostAddress::LocalHost, 0, QUdpSocket::DontShareAddress));
    dm.BroadcastPort = squatter.localPort();
    OpenMain();
    WaitUntil([&] { return TopName() != "Main_frm"; });
    ExpectMessage("");
    EXPECT_EQ(till.commands_run, QList<Command>{Command::Terminate});

    dm.ini.Write("PrintMain", "kdhdc", 1);
    DoubleClickTile(0);
    Click("确定");
    // Gives the event loop half a second after the table is opened. The order below can be entered
    // only if no restart message has covered the window by then.
    const QDeadlineTimer pause(500);
    WaitUntil([&] { return pause.hasExpired(); });
    DoubleClickItem("dishes", "拍黄瓜");
    Click("确定");
    WaitUntil([&] { return TopName() != "Main_frm"; });
    ExpectMessage("软件需要重启");
    EXPECT_EQ(till.commands_run.last(), Command::Restart);
    // The dish ordered before the restart is on the bill.
    EXPECT_EQ(Count("xsc"), 1);
}

TEST_F(MainWindow, ShowsTheBillToTheGuestButLeavesTheDisplayToADialog) {
    PseudoTerminal display;
    dm.ini.Write("kx", "lj", 1);
    dm.ini.Write("ports", "COM1", display.Device());
    Order(Seat(table2), fish);
    TMain_frm& window = OpenMain();
    WaitUntil([&] { return dm.CustomerDisplayOn(); });
    ClickTile(1);
    QByteArray shown;
    // A serial read can stop in the middle of the amount, so the pieces are joined before the
    // search.
    WaitUntil([&] { return (shown += display.Read(20)).contains("88.00"); });

    Press(Qt::Key_F7);
    // A reload under the open dialog must not send the bill's amount to the display again.
    Run([&] { window.LoadTableMap(); });
    EXPECT_FALSE(display.Read(100).contains("88.00"));
}

TEST_F(MainWindow, PreBillsOnTheFrontDeskPrinterWhereTheServerHasNoDefault) {
    PrintQueues queues;
    for (const char* queue : {"bar", "counter", "kitchen"}) queues.Add(queue);
    printers.SendTo(queues.Server());
    dm.Settings1.qiantaiPrint = "counter";
    Order(Seat(table2), fish);
    OpenMain();
    ClickTile(1);
    Press(Qt::Key_F7);
    EXPECT_EQ(Text("printer"), "counter");
    Click("打印");
    // The exact tally also shows that neither bar nor kitchen got a job.
    EXPECT_EQ(queues.Tally("清蒸鲈鱼"), "counter=1");
}

TEST_F(MainWindow, AsksBeforeItBacksUpAndExits) {
    dm.ini.Write("autobak", "isbak", 1);
    const TMain_frm& window = OpenMain();
    ClickTile(0);
    Press(Qt::Key_Escape);
    // With a tile selected the first Escape does not ask; the second does.
    Press(Qt::Key_Escape);
    Answer("是否退出本系统？", false);
    EXPECT_TRUE(window.isVisible());
    // Closing the window directly has to ask the same question as Escape.
    Run([&] { Top()->close(); });
    Answer("是否退出本系统？", true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(QFile::exists(dm.Path("autobak/auto2026_03_18 12_30_00/sqlkavrel.dat")));
}

class AutomaticBackups : public ShopTest {};
ON_BOTH_ENGINES(AutomaticBackups);

// Follows one folder through a missing path, a failed backup, a normal one and one that cannot
// prune. Each step relies on the files the step before it left.
TEST_P(AutomaticBackups, PruneOnlyTheirOwnFoldersAndOnlyAfterSuccess) {
    const QDir folder(dm.Path("备份"));
    dm.ini.Write("autobak", {{"path", folder.path()}, {"fileCount", 2}});
    EXPECT_REFUSED(AutoBackup(dm), "自动备份的备份路径不存在");
    const auto entries = [&] { return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join('|'); };
    // Creates the missing backup folder too. The name autocad begins with "auto" like the backups'
    // own, yet it must outlive every pruning.
    WriteFile(folder.filePath("autocad/plan.dwg"), "mine");
    for (const char* day : {"2026-03-17", "2026-03-15"}) {  // the age counts, not the name
        SetNow(day);
        AutoBackup(dm);
    }

    SetNow("2026-03-18");
    // Breaks the backup while it reads the bill lines. Both older backups must remain and no
    // folder for the 18th may be left.
    till.FailAt("from xsc");
    EXPECT_REFUSED(AutoBackup(dm), "自动备份失败，请选择手动备份");
    EXPECT_EQ(entries(), "auto2026_03_15 00_00_00|auto2026_03_17 00_00_00|autocad");
    AutoBackup(dm);
    // Two are kept: the new one and that of the 15th. The 17th goes, since it was made first,
    // although its name is the later one.
    EXPECT_EQ(entries(), "auto2026_03_15 00_00_00|auto2026_03_18 00_00_00|autocad");

    SetNow("2026-03-19");
    dm.ini.Write("autobak", "fileCount", 0);
    // A foreign subfolder inside an old backup keeps that backup from being removed. The new one
    // is already made by then and stays, even with a fileCount of 0, while that of the 18th is
    // pruned.
    WriteFile(folder.filePath("auto2026_03_15 00_00_00/notes/a.txt"), "mine");
    EXPECT_REFUSED(AutoBackup(dm), "无法删除旧的备份");
    EXPECT_EQ(entries(), "auto2026_03_15 00_00_00|auto2026_03_19 00_00_00|autocad");
}

}  // namespace
}  // namespace mensaro
