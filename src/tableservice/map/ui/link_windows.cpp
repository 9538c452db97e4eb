/*
 * Builds a dialog for choosing an address and a pop-up that gathers notices. AddNotice appends to
 * the pop-up while it is visible; otherwise it starts a new text and slides the window in from
 * below the screen.
 */
#include "tableservice/map/ui/link_windows.h"

#include <QPropertyAnimation>
#include <QScreen>

namespace mensaro {
namespace {

constexpr int kSlideMilliseconds = 600;
constexpr int kMostNotices = 200;

}  // namespace

Tmult_BindIP_frm::Tmult_BindIP_frm(const QStringList& AddressList, QWidget* parent)
    : FormDialog("mult_BindIP_frm", "选择绑定的IP", parent), cbbIP_(new ChoiceBox("cbbIP", AddressList)) {
    Add(NewLabel("请选择您使用的IP地址"));
    Fields().AddWide({}, cbbIP_);
    OnAccept({});
}

Ttooltip_frm::Ttooltip_frm(QWidget* parent)
    : Window("tooltip_frm", "弹出框", parent), notices_(Named("notices", new QPlainTextEdit)) {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    notices_->setReadOnly(true);
    // Beyond this number of blocks the oldest ones are dropped, so a pop-up left open does not
    // grow without end.
    notices_->setMaximumBlockCount(kMostNotices);
    notices_->setStyleSheet("background: palette(alternate-base)");
    Add(SideBySide({NewLabel("广播", "heading"), nullptr, NewButton("关闭", "close", [this] { hide(); })}));
    Add(notices_, 1);
    resize(320, 200);
}

void Ttooltip_frm::AddNotice(const QString& text) {
    // A visible window is not moved or animated again. Closing only hides it, so the next notice
    // takes the path below and replaces the old text.
    if (isVisible()) return notices_->appendPlainText(text);
    notices_->setPlainText(text);

    const QPoint corner = screen()->availableGeometry().bottomRight();
    move(corner.x() - width(), corner.y());
    show();
    auto* slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(kSlideMilliseconds);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    // Worked out after show(), because the window frame's size is not reliably known before that.
    // Using the size without the frame could leave an edge off the screen.
    slide->setEndValue(corner - QPoint(frameGeometry().width(), frameGeometry().height()));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace mensaro
