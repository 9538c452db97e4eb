/*
 * Builds two touch dialogs whose on-screen keys type into an edit: one for a dish's quantity and
 * remark, one for a search text. Keys act on the edit they were made for, not on whichever has the
 * focus. The first dialog also runs an external handwriting program, started and stopped by the
 * focus events of the remark and ended with the dialog.
 */
#include "tableservice/ordering/ui/keypads.h"

#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

constexpr int kHandwritingCloseMilliseconds = 300;

// A key never takes the focus, so the edit's caret and selection decide where its character goes.
QPushButton* NewKey(const QString& text, Action action) {
    QPushButton* key = NewButton(text, {}, std::move(action));
    SetRole(key, "touch");
    key->setFocusPolicy(Qt::NoFocus);
    key->setMinimumSize(58, 52);
    return key;
}

QWidget* NewKeyRow(const QString& characters, QLineEdit* edit, const QList<Stretched>& more = {}) {
    QList<Stretched> keys;
    // Letters are shown in capitals but typed in lower case; digits are unaffected. insert()
    // replaces a selection.
    for (const QChar c : characters)
        keys << Stretched(NewKey(c, [edit, c] { edit->insert(c.toLower()); }), 1);
    return SideBySide(keys + more);
}

Stretched NewBackspace(QLineEdit* edit, int stretch) {
    return {NewKey("退格", [edit] { edit->backspace(); }), stretch};
}

void SizeForFingers(QWidget& dialog) {
    // The buttons are found by object name, so these texts must match the names that FormDialog
    // gives them.
    SetRole(dialog.findChild<QPushButton*>("取消"), "touch");
    MakeLargePrimary(dialog.findChild<QPushButton*>("确定"));
}

}  // namespace

QPushButton* MakeLargePrimary(QPushButton* button) {
    MakePrimary(button)->setStyleSheet("font-size: 17px; min-height: 34px");
    return button;
}

Txzxf_choose_frm::Txzxf_choose_frm(const Tdm& dm, const QString& dish, double price, QWidget* parent)
    : FormDialog("xzxf_choose_frm", "新增消费选择", parent) {
    Add(SideBySide({NewLabel(dish, "heading"), nullptr, NewLabel("￥" + FormatMoney(price), "figure")}));
    quantity_ = Fields().AddNumber("shuliang", "数量", "0", LineQuantityShape());
    remark_ = Fields().AddText("edt_BeiZhu", "口味");
    const auto reset = [this] {
        quantity_->setText("1");
        // With the 1 selected, the first key replaces it: pressing 3 gives 3, not 13.
        quantity_->selectAll();
        quantity_->setFocus();
    };
    reset();
    for (const char* digits : {"789", "456", "123"}) Add(NewKeyRow(digits, quantity_));
    Add(NewKeyRow("0.", quantity_, {NewBackspace(quantity_, 1)}));
    Add(NewKey("重置", reset));
    // Only the check matters here, and its result is dropped. The caller reads the number through
    // Quantity().
    OnAccept([this] { quantity_->CheckedNumber("请填写正确的数字"); });
    SizeForFingers(*this);

    handwriting_.setProgram(dm.Path("XYB73/XYBSky.exe"));
    remark_->installEventFilter(this);
}

Txzxf_choose_frm::~Txzxf_choose_frm() {
    // The filter goes first, so focus changes during teardown cannot start the program again or
    // reach a destroyed handwriting_. A process still running after the wait is killed by
    // QProcess's destructor.
    remark_->removeEventFilter(this);
    handwriting_.terminate();
    handwriting_.waitForFinished(kHandwritingCloseMilliseconds);
}

bool Txzxf_choose_frm::eventFilter(QObject* watched, QEvent* event) {
    // Prevents a second start while the program is starting or running. Without the program's
    // file, the remark is simply typed.
    const bool idle = handwriting_.state() == QProcess::NotRunning;
    if (event->type() == QEvent::FocusIn && idle && QFile::exists(handwriting_.program()))
        handwriting_.start();
    // Its own window becoming active is no reason to close it.
    if (event->type() == QEvent::FocusOut && focusWidget() != remark_) handwriting_.terminate();
    return FormDialog::eventFilter(watched, event);
}

Tjianpan_frm::Tjianpan_frm(QWidget* parent)
    : FormDialog("jianpan_frm", "查找", parent), text_(Add(NewEdit("text"))) {
    text_->setPlaceholderText("编号或拼音");
    for (const char* keys : {"1234567890", "QWERTYUIOP", "ASDFGHJKL"}) Add(NewKeyRow(keys, text_));
    Add(NewKeyRow("ZXCVBNM", text_, {NewBackspace(text_, 2)}));
    OnAccept({});
    OnEnter(text_, [this] { Submit(); });
    SizeForFingers(*this);
}

}  // namespace mensaro
