/*
 * Assembles the cashier's window, connects the table map, the bill panel, the quick box and the
 * terminal link, and runs the window from start to exit. LoadTableMap is the common path for
 * showing the tables: the timer, a category click, another till's request and finished commands
 * lead to it. Choosing a table only changes the bill shown, through ShowFocusedBill. A failed bind
 * is kept until the window is shown, and a failed broadcast until no dialog is open, before the
 * program ends or restarts.
 */
#include "tableservice/map/ui/main_window.h"

#include <QScrollBar>
#include <QSplitter>

#include "core/dealer.h"
#include "core/lookups.h"
#include "core/till_devices.h"
#include "platform/ui/fields.h"
#include "tableservice/bills/ui/bill_panel.h"
#include "tableservice/map/auto_backup.h"
#include "tableservice/map/ui/category_buttons.h"
#include "tableservice/map/ui/link_windows.h"
#include "tableservice/map/ui/table_map_view.h"
#include "tableservice/ordering/ui/ordering_window.h"
#include "tableservice/reservations/reservation.h"
#include "tableservice/tables/table_categories.h"

namespace mensaro {
namespace {

constexpr int kAllTables = 0;  // the id of the first category button
constexpr int kIdlePollMilliseconds = 200;
constexpr int kNoticeLength = 200;
constexpr int kAdvertisementHeight = 44;

QString Caption(const Tdm& dm) {
    const QString program = ReadOEMInfo(dm, dealer::kProgram);
    // The application name gets a default when the dealer has set no program name.
    QApplication::setApplicationName(program.isEmpty() ? "餐饮行业管理系统" : program);
    return program + " " + ReadOEMInfo(dm, dealer::kPhone) + " " + dm.LoginUser.companyName;
}

Rows MapCategories(Tdm& dm) {
    // The row for all tables comes first and is always there, so there is at least one category
    // button and one is pressed. LoadTableMap depends on this when it reads the current category
    // without a test.
    return Rows{{{"id", kAllTables}, {"mingcheng", "所有台位"}}} + ListTableCategories(dm);
}

QLabel* NewAdvertisement(const Tdm& dm) {
    auto* label = Named("imgAD", new QLabel);
    const QPixmap picture(dm.Path("data/pic/ad.png"));
    if (picture.isNull()) {
        label->hide();
    } else {
        // Only ever shrinks: a picture 88 high becomes 44, one 30 high stays at 30.
        label->setPixmap(picture.scaledToHeight(std::min(picture.height(), kAdvertisementHeight),
                                                Qt::SmoothTransformation));
    }
    return label;
}

}  // namespace

// Members are built in the order of the header, so map_ and kitchen_ exist before the view, the
// bill panel and the ordering window are given them. Caption also sets the application name on the
// way.
TMain_frm::TMain_frm(Tdm& dm, QWidget* parent)
    : Window("Main_frm", Caption(dm), parent),
      dm_(dm),
      kitchen_(dm),
      earlier_broadcast_(dm.commands.value(Command::BroadcastRefresh)),
      categories_(new CategoryButtons([this] { LoadTableMap(); })),
      map_view_(new TableMapView(dm, map_)),
      bill_(new BillPanel(dm, kitchen_, [this] { RunOnBill(Command::Checkout); })),
      quick_box_(NewEdit("sEdit1", kNoticeLength)),
      ordering_(new Txzxf_frm(
          dm, kitchen_, [this] { bill_->Reload(); }, this)) {
    setWindowFlags(Qt::Window);
    layout()->setContentsMargins(10, 8, 10, 8);
    auto* floor = new QSplitter;
    floor->addWidget(bill_);
    floor->addWidget(Stacked({categories_, {map_view_, 1}}));
    floor->setChildrenCollapsible(false);
    floor->setStretchFactor(0, 1);
    floor->setStretchFactor(1, 3);
    floor->setSizes({424, 572});
    Add(NewHubBar());
    Add(floor, 1);
    Add(NewBottomBar());
    resize(1024, 720);
    bill_->RestoreLayout();
    AddKeys();
    quick_box_->setFocus();

    Connect(map_view_, &TableMapView::Chosen, this, [this] { ShowFocusedBill(); });
    Connect(map_view_, &TableMapView::Activated, this, [this] { ActivateTable(); });
    Connect(map_view_, &TableMapView::PopupAsked, this, [this](const QPoint& at) { ShowTablePopup(at); });
    BindLink();

    // Reservations are expired before the load, so the map shows the result. The timer repeats
    // this, and the direct call below fills the map for the first time.
    const Action catch_up = [this] {
        ExpireReservations(dm_);
        LoadTableMap();
    };
    auto* refresh_timer = Named("refresh_timer", new QTimer(this));
    Connect(refresh_timer, &QTimer::timeout, this, catch_up);
    refresh_timer->start(dm.TimeSettings.RefreshInterval);
    catch_up();

    OnShown([this] { Start(); });
    // Replaces the binding that the initializer list saved in earlier_broadcast_. This one
    // captures the window, so the destructor must put the earlier one back.
    dm.commands[Command::BroadcastRefresh] = {Right::None, [this](QWidget*, const Row&) {
                                                  BroadcastRefresh();
                                                  return true;
                                              }};
}

TMain_frm::~TMain_frm() {
    dm_.commands[Command::BroadcastRefresh] = earlier_broadcast_;
    // The panel is a child widget and is destroyed only after this body, so it can still be used
    // here.
    bill_->SaveLayoutQuietly();
}

QWidget* TMain_frm::NewBottomBar() {
    quick_box_->setFixedWidth(230);
    quick_box_->setPlaceholderText("台位编号 / 会员卡号 / 电话");
    quick_box_->setToolTip("(F1开单，F2消费点单，F3结账，F4查询会员信息，F5刷新，F6光标定位，F7消费预览)");
    quick_box_->setReadOnly(!dm_.LoginUser.May(Right::QuickOrder));
    QLabel* keys = NewLabel(
        "(F1开单，F2消费点单，F3结账，F4查询会员信息，F5刷新，F6光标定位，F7消费预览，F10外卖)", "hint");

    QWidget* pages =
        SideBySide({Named("btnup", NewButton({}, "arrow-up", [this] { map_view_->ScrollPages(-1); })),
                    Named("btndown", NewButton({}, "arrow-down", [this] { map_view_->ScrollPages(1); }))});
    pages->hide();
    // The page buttons show only while there is something to scroll. CellGrid sets the range again
    // after a resize or a new count, which makes them come and go.
    connect(map_view_->verticalScrollBar(), &QScrollBar::rangeChanged, pages,
            [pages](int, int most) { pages->setVisible(most > 0); });
    return SideBySide({quick_box_, {keys, 1}, NewAdvertisement(dm_), pages});
}

void TMain_frm::BindLink() {
    const QStringList addresses = dm_.devices.addresses();
    Tmult_BindIP_frm choice(addresses, nullptr);
    // The user is asked only when there is a choice. Shown or not, the dialog supplies the address
    // for the bind below.
    if (addresses.size() > 1) choice.ShowModal();
    try {
        link_.Bind(choice.Address(), addresses, dm_.BroadcastPort);
    } catch (const Error& error) {
        // Only kept here, since the window is still under construction. Start reports it once the
        // window is shown and then ends the program.
        bind_failure_ = error.Text();
    }

    auto* notices = new Ttooltip_frm(this);
    Connect(&link_, &TerminalLink::RefreshAsked, this, [this] { LoadTableMap(); });
    Connect(&link_, &TerminalLink::TestReceived, this,
            [this](const QString& sender) { AnswerInQuickBox("收到:" + sender + "的测试"); });
    connect(&link_, &TerminalLink::NoticeReceived, notices, &Ttooltip_frm::AddNotice);
}

void TMain_frm::Start() {
    if (!bind_failure_.isEmpty()) {
        ShowError(this, bind_failure_);
        dm_.Run(Command::Terminate);
    } else if (dm_.ini.ReadBool("kx", "lj")) {
        OpenCustomerDisplay(dm_);
    }
}

void TMain_frm::LoadTableMap() {
    // The order matters: the buttons settle the category, the category filters the load, the view
    // takes its cell count from the loaded tables, and the bill follows the focus that results.
    categories_->BuildCategoryButtons(MapCategories(dm_));
    const Row category = *categories_->Current();
    // No value means no filter. Other categories are handed over by name, not by id.
    map_.category = category.Id() == kAllTables ? std::nullopt : std::optional(category.Text("mingcheng"));
    map_.Load(dm_);
    map_view_->Refresh();
    // Behind a dialog, the customer display may be showing what that dialog asks the guest to pay.
    bill_->ShowTable(map_.Focused(), QApplication::activeModalWidget() ? BillPanel::Display::Keep
                                                                       : BillPanel::Display::Update);
}

void TMain_frm::ShowFocusedBill() {
    // An answer left in the box would be taken for a table code, and not every user may edit it away.
    if (!quick_box_->isModified()) quick_box_->clear();
    bill_->ShowTable(map_.Focused());
    // Choosing a table flushes the kitchen queue, as do a restart and the exit.
    kitchen_.Flush();
}

void TMain_frm::BroadcastRefresh() {
    try {
        link_.BroadcastRefresh();
    } catch (const Error& error) {
        // Handled here instead of being passed on, so the caller's finished work is not reported
        // as failed and this till's own map is still reloaded below.
        RestartWhenIdle("udp错误：" + link_.BindIP() + "-->发生" + error.Text() + "的错误 软件需要重启");
    }
    // Waiting for the echo would show the cashier a stale map for a moment.
    Guarded(this, [this] { LoadTableMap(); });
}

void TMain_frm::RestartWhenIdle(const QString& message) {
    // Sets the flag and returns its earlier value, so only the first failure starts a timer and
    // further broadcasts add no second message or restart.
    if (std::exchange(restarting_, true)) return;
    auto* poll = new QTimer(this);
    Connect(poll, &QTimer::timeout, this, [this, poll, message] {
        // A dialog in progress is left to finish; the next look comes 200 milliseconds later.
        if (QApplication::activeModalWidget()) return;
        // Stopped before the flush and the message, so that events handled during them cannot
        // start this again.
        poll->stop();
        Guarded(this, [this] { kitchen_.Flush(); });
        ShowError(this, message);
        dm_.Run(Command::Restart);
    });
    poll->start(kIdlePollMilliseconds);
}

void TMain_frm::reject() {
    if (!Confirm(this, "是否退出本系统？\r\n")) return;
    // Flushed before the backup, so the backup comes after any changes the flush makes. Each step
    // has its own guard, so a failure in one does not hold up the rest of the exit.
    Guarded(this, [this] { kitchen_.Flush(); });
    if (dm_.ini.ReadBool("autobak", "isbak")) Guarded(this, [this] { AutoBackup(dm_); });
    dm_.display.Close();
    Window::reject();
    // No parent is given for messages, because the window has already been closed.
    Guarded(nullptr, [this] { dm_.Run(Command::Terminate); });
}

}  // namespace mensaro
