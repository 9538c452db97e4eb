/*
 * Builds the login form once in LoginWindow, and the derived windows add their frame and their
 * accept action. Accepting runs LogInAsTyped, where LogIn either fills dm.LoginUser or throws.
 * TNewlog1_frm starts with its fields disabled and enables them only after Upgrade has succeeded.
 */
#include "core/ui/login_windows.h"

#include <QBitmap>
#include <QPainter>
#include <QProgressBar>

#include "core/dealer.h"
#include "core/shop_schema.h"
#include "core/users.h"

namespace mensaro {
namespace {

constexpr int kBannerWidth = 420;

// Shows the picture at the fixed width with its proportions kept, or the program and dealer names
// as text when it cannot be loaded.
QWidget* NewBanner(const Tdm& dm) {
    const QPixmap picture(dm.Path("data/pic/login.jpg"));
    if (picture.isNull()) {
        return Stacked({Named("program", NewLabel(ReadOEMInfo(dm, dealer::kProgram), "heading")),
                        Named("dealer", NewLabel(ReadOEMInfo(dm, dealer::kName), "hint"))});
    }
    auto* banner = Named("picture", new QLabel);
    banner->setPixmap(picture.scaledToWidth(kBannerWidth, Qt::SmoothTransformation));
    return banner;
}

}  // namespace

LoginWindow::LoginWindow(Tdm& dm, const QString& name, QWidget* parent)
    : FormDialog(name, "登陆", parent), dm_(dm) {
    Add(NewBanner(dm));
    Fields().setMinimumWidth(kBannerWidth);
    user_ = Fields().Add("用户名：", new ChoiceBox("user", LoginNames(dm)));
    // The list offers the names from LoginNames, but another one can be typed. NoInsert keeps
    // typed names out of the list.
    user_->setEditable(true);
    user_->setInsertPolicy(QComboBox::NoInsert);
    password_ = Fields().Add("密  码：", new PasswordEdit("password"));
    password_->setFocus();
    OnEnter(password_, [this] { Submit(); });

    const QString engine = dm.db.Address().engine == Engine::Sqlite ? "sqlite " : "postgresql ";
    QLabel* version =
        Named("version", NewLabel(engine + dm.ini.ReadString("version", "version", "v1.0"), "hint"));
    version->setWordWrap(false);
    Add(SideBySide({{NewLabel("首次登陆，密码为空。", "hint"), 1}, version}));
}

// The focus and selection are set before LogIn because a refusal is thrown and would skip anything
// after it.
void LoginWindow::LogInAsTyped() {
    password_->setFocus();
    password_->selectAll();  // so that the next try replaces a wrong one
    LogIn(dm_, user_->currentText(), password_->text());
}

Tlog_frm::Tlog_frm(Tdm& dm, QWidget* parent) : LoginWindow(dm, "log_frm", parent) {
    OnAccept([this] { LogInAsTyped(); });
}

TNewlog_frm::TNewlog_frm(Tdm& dm, QWidget* parent) : LoginWindow(dm, "Newlog_frm", parent) {
    setWindowFlag(Qt::FramelessWindowHint);
    SetRole(this, "borderless");
    OnAccept([this] { LogInAsTyped(); });
}

TNewlog1_frm::TNewlog1_frm(Tdm& dm, QWidget* parent)
    : LoginWindow(dm, "Newlog1_frm", parent), background_(dm.Path("data/pic/LoginBG.png")) {
    setWindowFlag(Qt::FramelessWindowHint);
    layout()->setContentsMargins(40, 52, 40, 32);
    auto* busy = new QProgressBar;
    // A range from 0 to 0 puts the bar in Qt's busy mode, as the upgrade reports no progress.
    busy->setRange(0, 0);
    progress_ = Add(SideBySide({NewLabel("升级数据库"), {busy, 1}}));
    ok_ = OnAccept([this] { LogInAsTyped(); });

    // Cancel is the close picture in the corner.
    findChild<QPushButton*>("取消")->hide();
    // Placed by hand rather than by the layout: it is a direct child of the window, and
    // resizeEvent moves it to the corner.
    close_ = Named("close", NewButton({}, "close", [this] { reject(); }));
    close_->setParent(this);
    close_->setFixedSize(34, 34);
    close_->setAccessibleName("取消");

    // Nobody can log in before the schema is current; Upgrade lifts this.
    Fields().setEnabled(false);
    ok_->setEnabled(false);
    // Waits until the window is shown, so that the user sees it during the upgrade.
    OnShown([this] { Upgrade(); });
}

void TNewlog1_frm::Upgrade() {
    // Paints at once, because UpgradeSchema runs in this thread and no paint event is handled
    // until it returns.
    repaint();
    // A failed upgrade closes the window as cancelled, without a login.
    if (!Guarded(this, [this] { UpgradeSchema(dm_); })) return reject();
    progress_->hide();
    Fields().setEnabled(true);
    ok_->setEnabled(true);
    password_->setFocus();
    // Fits the window to its content now that the progress row is hidden.
    adjustSize();
}

void TNewlog1_frm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), background_);
}

void TNewlog1_frm::resizeEvent(QResizeEvent*) {
    // Keeps a margin of 12 from the top and right edges: in a window 500 wide, the button of 34
    // starts at 500 - 34 - 12 = 454.
    close_->move(width() - close_->width() - 12, 12);
    // The mask is scaled to the window like the picture in paintEvent, so the outline matches what
    // is drawn. Without an alpha channel the window stays rectangular.
    if (background_.hasAlphaChannel()) setMask(background_.scaled(size()).mask());
}

}  // namespace mensaro
