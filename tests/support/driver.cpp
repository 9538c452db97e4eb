/*
 * Plays the user of a window: finds controls by object name or caption, sends them mouse and key
 * events, answers messages and reads back what is shown. The events go through fiber_, so a
 * handler that opens a modal dialog can stay under way while the test works in that dialog. Top()
 * decides which window is meant, and Front() refuses to work past an open message box, so a
 * message must be answered before the next control is used. A step that cannot be done ends in
 * Fail, which throws.
 */
#include "support/driver.h"

#include <QDeadlineTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>

#include "platform/ui/fields.h"

namespace mensaro {
namespace {

// Takes away the marks of a shortcut: "保存(&S)" becomes "保存" and "&Open\tCtrl+O" becomes "Open".
// "增加(F3)" stays whole, since it has no ampersand.
QString Plain(QString caption) {
    return caption.remove(QRegularExpression(R"(\(&.\)|&|\t.*)"));
}

bool IsCalled(const QWidget* widget, const QString& name) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return widget->objectName() == name || (button && Plain(button->text()) == name);
}

// Searches depth first and returns the first item whose whole text matches, or an invalid index.
// Children are looked for under column 0 only, where tree models keep them.
QModelIndex FindItem(const QAbstractItemModel& model, const QString& text, const QModelIndex& parent = {}) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            if (const QModelIndex item = model.index(row, column, parent); item.data().toString() == text)
                return item;
        }
        const QModelIndex node = model.index(row, 0, parent);
        if (!model.hasChildren(node)) continue;
        if (const QModelIndex item = FindItem(model, text, node); item.isValid()) return item;
    }
    return {};
}

void SendText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Qt's key codes for ASCII letters are those of the capitals, so "a" is sent as Key_A with
        // the text "a". Other characters, such as Chinese ones, have no key and arrive by their
        // text alone.
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, c == '\n' ? Qt::Key_Return : key, QString(c), {});
    }
}

}  // namespace

// A window is deleted only once no handler is under way any more: one that still runs (a dialog's own loop,
// work that shows its progress) may hold a dialog as its local variable, which its parent would delete too.
Driver::~Driver() {
    int closed = 0;
    for (const QDeadlineTimer deadline(kLongWait); !deadline.hasExpired(); QTest::qSleep(2)) {
        // An open menu lies above any dialog, so it is closed first.
        QWidget* dialog = QApplication::activePopupWidget();
        if (!dialog) dialog = QApplication::activeModalWidget();
        if (!dialog && !fiber_.Busy()) break;
        // At most 50 windows are closed, in case a handler opens a new one each time. After that,
        // as when there is nothing to close, the loop only keeps the fiber turning until the
        // handlers end or the time is up.
        if (!dialog || ++closed > 50) {
            fiber_.Run([] {});
            continue;
        }
        // A test that has already failed may well have stopped before its message, so only an
        // otherwise passing test is blamed.
        if (auto* box = qobject_cast<QMessageBox*>(dialog); box && !testing::Test::HasFailure()) {
            ADD_FAILURE() << "A message was left unanswered: " << box->text().toStdString();
        }
        fiber_.Run([dialog] {
            // Rejecting a dialog also ends its own event loop, so that the handler waiting in it
            // can go on. A menu is merely hidden.
            qobject_cast<QDialog*>(dialog) ? static_cast<QDialog*>(dialog)->done(QDialog::Rejected)
                                           : dialog->hide();
        });
    }
    if (fiber_.Busy()) {
        ADD_FAILURE() << "A handler was still under way at the end; its windows are left as they are";
        // The handler may still use these windows, so they are given up without being deleted.
        for (std::unique_ptr<QWidget>& window : windows_) window.release()->hide();
        windows_.clear();
        fiber_.Abandon();
        return;
    }
    // The newest window goes first, which clearing the list would not promise.
    fiber_.Run([this] {
        while (!windows_.empty()) windows_.pop_back();
    });
}

// Callers rely on this to throw: ChooseMenu, for one, uses its menu pointer right after the check
// that calls it.
void Driver::Fail(const QString& problem) const {
    const auto* box = qobject_cast<QMessageBox*>(Top());
    throw Error(problem +
                (box ? "; a message box says: " + box->text() : "; the window on top is: " + TopName()));
}

// Takes ownership of the window, which lives until the driver ends even if it is closed earlier.
void Driver::Show(QWidget* window) {
    windows_.emplace_back(window);
    window->show();
}

void Driver::Run(const Action& action) {
    fiber_.Run([this, action] { Guarded(Top(), action); });
}

void Driver::WaitUntil(const std::function<bool()>& condition) {
    WaitUntil(condition, [] { return 0; });
}

// The time limit applies to standing still, not to the whole wait: each change in the progress
// starts it afresh. With the constant progress of the overload above, it is a plain limit. A
// condition that already holds returns at once.
void Driver::WaitUntil(const std::function<bool()>& condition, const std::function<qint64()>& progress) {
    qint64 reached = progress();
    for (QDeadlineTimer deadline(kLongWait); !condition(); QTest::qSleep(2)) {
        if (const qint64 now = progress(); now != reached) {
            reached = now;
            deadline.setRemainingTime(kLongWait);
        }
        if (deadline.hasExpired()) Fail("waited in vain");
        fiber_.Run([] {});
    }
}

// A modal window comes first, then the latest shown of the driver's own windows that is still
// visible, then any other visible main window, such as one the program opened itself. The answer
// is null when there is none.
QWidget* Driver::Top() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if ((*window)->isVisible()) return window->get();
    }
    const QWidgetList others = QApplication::topLevelWidgets();
    const auto shown = std::ranges::find_if(
        others, [](QWidget* w) { return w->isVisible() && w->windowType() == Qt::Window; });
    return shown == others.end() ? nullptr : *shown;
}

// Once this has returned, Top() is not null, which the callers count on.
QWidget* Driver::Front() const {
    if (!Top() || qobject_cast<QMessageBox*>(Top())) Fail("there is no window to work in");
    return Top();
}

void Driver::Activate() {
    QWidget* window = Front();
    if (QApplication::activeWindow() != window) fiber_.Run([window] { window->activateWindow(); });
}

// A visible control wins over a hidden one of the same name. A hidden one is still returned if
// there is no other, so that its text can be read and Usable can tell "hidden" from "missing".
QWidget* Driver::FindWidget(const QString& name, const std::function<bool(QWidget*)>& fits) const {
    QWidget* hidden = nullptr;
    for (QWidget* widget : Front()->findChildren<QWidget*>()) {
        // findChildren also yields the controls of dialogs that belong to this window; those have
        // a window of their own and are left out.
        if (widget->window() != Top() || !IsCalled(widget, name) || !fits(widget)) continue;
        if (widget->isVisible()) return widget;
        if (!hidden) hidden = widget;
    }
    if (!hidden) Fail("there is no control " + name);
    return hidden;
}

bool Driver::Shows(const QString& name) const {
    return std::ranges::any_of(Front()->findChildren<QWidget*>(),
                               [&](QWidget* w) { return w->isVisible() && IsCalled(w, name); });
}

QWidget& Driver::Usable(const QString& name) {
    Activate();
    // A group box may bear the same name as a control, and is not what a user clicks or types
    // into.
    QWidget& widget = *FindWidget(name, [](QWidget* w) { return !qobject_cast<QGroupBox*>(w); });
    if (!widget.isVisible() || !widget.isEnabled()) Fail(name + " is hidden or disabled");
    return widget;
}

void Driver::Click(const QString& name) {
    QWidget& widget = Usable(name);
    // Check boxes and radio buttons answer only on their mark and text.
    const bool marked = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    ClickAt(&widget, marked ? QPoint(8, widget.height() / 2) : widget.rect().center());
}

void Driver::ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers) {
    // The press may already delete the widget, for instance by closing its window; the guarded
    // pointer is then null and the rest is left out.
    const QPointer<QWidget> target = widget;
    QWidget* const popup = QApplication::activePopupWidget();
    if (!popup) Activate();
    fiber_.Run([=] { QTest::mousePress(target, button, modifiers, position); });
    if (!target || QApplication::activePopupWidget() != popup) return;  // the press has dropped a menu down
    fiber_.Run([=] { QTest::mouseRelease(target, button, modifiers, position); });
    if (button != Qt::RightButton || !target) return;
    // QTest's mouse events do not bring a context menu with them, so a right click has to send
    // that event itself.
    fiber_.Run([=] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, target->mapToGlobal(position));
        QApplication::sendEvent(target, &event);
    });
}

void Driver::DoubleClickAt(QWidget* widget, QPoint position) {
    ClickAt(widget, position);
    fiber_.Run([=] { QTest::mouseDClick(widget, Qt::LeftButton, {}, position); });
}

void Driver::SetChecked(const QString& name, bool checked) {
    if (Find<QAbstractButton>(name).isChecked() != checked) Click(name);
}

// Selects all there is, so that the first character typed replaces it. An empty text needs Delete,
// since typing nothing would leave the old content.
void Driver::Type(const QString& name, const QString& text) {
    QWidget* widget = &Usable(name);
    fiber_.Run([widget] { widget->setFocus(); });
    Press(Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? Press(Qt::Key_Delete) : TypeText(text);
}

// Empties the field before typing. With Type alone, a field that refuses the first character could
// keep its old text, and the test would take that for the result.
void Driver::TypeAfresh(const QString& name, const QString& text) {
    Type(name, {});
    TypeText(text);
}

void Driver::TypeText(const QString& text) {
    Activate();
    for (const QChar c : text) {
        // The focus is looked up again for each character, because the one before may have moved
        // it: a line break is sent as Return, which can lead on to the next field.
        QWidget* target = Front()->focusWidget() ? Top()->focusWidget() : Top();
        fiber_.Run([=] { SendText(target, c); });
    }
}

// An open menu gets the key, and no window is activated meanwhile. Otherwise it goes to the
// control with the focus, or to the window itself if there is none.
void Driver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) {
        Activate();
        target = Top()->focusWidget() ? Top()->focusWidget() : Top();
    }
    fiber_.Run([=] { QTest::keyClick(target, key, modifiers); });
}

void Driver::Choose(const QString& combo_box, const QString& text) {
    Usable(combo_box);
    QComboBox* box = &Find<QComboBox>(combo_box);
    const int index = box->findText(text);
    if (index < 0) Fail(combo_box + " does not offer " + text);
    fiber_.Run([=] {
        box->setFocus();
        box->showPopup();
        // This only marks the entry in the open list; the Return below takes it, as a user would,
        // so the box reports a choice and not just a new value.
        box->view()->setCurrentIndex(box->model()->index(index, 0));
    });
    fiber_.Run([=] { QTest::keyClick(box->view(), Qt::Key_Return); });
}

void Driver::SetTime(const QString& picker, const QString& text) {
    QWidget* widget = &Usable(picker);
    fiber_.Run([=] { SetValue(widget, text); });
}

void Driver::SelectTab(const QString& title) {
    for (QTabBar* tabs : Front()->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count() && tabs->isVisible(); ++i) {
            if (tabs->isTabVisible(i) && tabs->tabText(i) == title)
                return ClickAt(tabs, tabs->tabRect(i).center());
        }
    }
    Fail("there is no tab " + title);
}

// A DataGrid is wrapped around its view, so the inner one is returned; any other name must belong
// to a view itself.
QAbstractItemView& Driver::View(const QString& name) {
    auto* grid = qobject_cast<DataGrid*>(&Usable(name));
    return grid ? *grid->View() : Find<QAbstractItemView>(name);
}

QPoint Driver::Reveal(QAbstractItemView& view, const QString& text) {
    const QModelIndex item = FindItem(*view.model(), text);
    if (!item.isValid()) Fail("no item shows " + text);
    view.scrollTo(item);
    // Only the visible part counts: an item 600 wide in a viewport of 400 is clicked at about 200,
    // as its own centre at 300 could lie close to or past the edge.
    return view.visualRect(item).intersected(view.viewport()->rect()).center();
}

void Driver::ClickItem(const QString& view, const QString& text, Qt::MouseButton button) {
    ClickAt(View(view).viewport(), Reveal(View(view), text), button);
}

void Driver::DoubleClickItem(const QString& view, const QString& text) {
    DoubleClickAt(View(view).viewport(), Reveal(View(view), text));
}

// The column's place among all columns serves as its index in the model, so the two must keep the
// same order. An unknown field gives the index after the last column, which is reported as a
// missing cell.
void Driver::ClickCell(const QString& grid, int line, const QString& field) {
    const Columns& columns = Grid(grid).AllColumns();
    QAbstractItemView& view = View(grid);
    const QModelIndex cell =
        view.model()->index(line, std::ranges::find(columns, field, &Column::field) - columns.begin());
    if (!cell.isValid()) Fail(QString("%1 has no cell %2 in line %3").arg(grid, field).arg(line));
    view.scrollTo(cell);
    ClickAt(view.viewport(), view.visualRect(cell).center());
}

void Driver::EditCell(const QString& grid, int line, const QString& field, const QString& text) {
    ClickCell(grid, line, field);
    Press(Qt::Key_F2);
    // Without an open editor the text would go to the grid itself as key presses.
    if (!qobject_cast<QLineEdit*>(Top()->focusWidget())) Fail(field + " cannot be edited");
    Press(Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? Press(Qt::Key_Delete) : TypeText(text);
    Press(Qt::Key_Return);
}

void Driver::OpenPopup(const QString& name) {
    QWidget* widget = &Usable(name);
    if (auto* grid = qobject_cast<DataGrid*>(widget)) widget = grid->View();
    // A scroll area shows its content in its viewport, so the event goes there, as a real one
    // would.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
    fiber_.Run([widget] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5}, widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    });
}

// Chooses from the menu that is open now. An entry with a submenu only opens it, so an entry
// further down takes one call for each level.
void Driver::ChooseMenu(const QString& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) Fail("no menu is open to choose " + text);
    for (QAction* item : menu->actions()) {
        if (Plain(item->text()) != text || !item->isVisible() || !item->isEnabled()) continue;
        fiber_.Run([=] { menu->setActiveAction(item); });
        if (!item->menu()) Press(Qt::Key_Return);
        return;
    }
    Fail("the menu does not offer " + text);
}

void Driver::ExpectMessage(const QString& text) {
    Answer(text, true);
}

// Part of the message is enough. Yes presses the default button, and no the one that Escape stands
// for, whatever their captions are.
void Driver::Answer(const QString& text, bool yes) {
    auto* box = qobject_cast<QMessageBox*>(Top());
    if (!box || !box->text().contains(text.trimmed())) Fail("expected the message " + text);
    QAbstractButton* button = yes ? box->defaultButton() : box->escapeButton();
    fiber_.Run([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

void Driver::ChooseFile(const QString& path) {
    auto* chooser = qobject_cast<QFileDialog*>(Top());
    if (!chooser) Fail("expected a file chooser");
    fiber_.Run([=] {
        for (const QString& filter : chooser->nameFilters()) {
            if (filter.contains("*." + QFileInfo(path).suffix())) {
                chooser->selectNameFilter(filter);
                break;
            }
        }
        // This is the name of the input in Qt's own file dialog; a native one has no such child.
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog hides accept() from callers, but QDialog does not; the call is virtual and
        // still runs the file dialog's own version.
        static_cast<QDialog*>(chooser)->accept();
    });
}

QString Driver::PrintPreview(TestPrinters& printers) {
    if (TopName() != "preview") Fail("expected a preview");
    Click("打印");
    printers.jobs.last().Screenshot();
    return printers.jobs.last().Text();
}

QString Driver::Text(const QString& name) const {
    const QWidget& widget = Find(name);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText();
    // Labels, line edits and buttons have a "text" property; the larger text editors have
    // "plainText" instead.
    const QVariant text = widget.property("text");
    return text.isValid() ? text.toString() : widget.property("plainText").toString();
}

QStringList Driver::Labels() const {
    QStringList texts;
    for (const QLabel* label : Front()->findChildren<QLabel*>()) {
        QString text = label->text();
        // Markup and hard spaces are removed, so a test can compare the words as they are read.
        if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
        texts << text.replace(QChar::Nbsp, ' ');
    }
    return texts;
}

QStringList Driver::Cells(const QString& field, const QString& grid) const {
    const Columns& columns = Grid(grid).AllColumns();
    const auto column = std::ranges::find(columns, field, &Column::field);
    if (column == columns.end()) Fail(grid + " has no column " + field);
    QStringList cells;
    // The texts are formatted from the rows by the column itself, so a column that is scrolled out
    // of view can be read too.
    for (const Row& row : Grid(grid).ShownRows()) cells << column->Format(column->ValueIn(row));
    return cells;
}

void Driver::Screenshot(const QString& suffix) {
    constexpr QSize kRoomOnScreen(1024, 730);  // less a title bar
    Activate();
    // A maximized window is as large as the screen it happens to be on, so the smallest size it
    // asks for is judged instead.
    const QSize size =
        Top()->isMaximized() || Top()->isFullScreen() ? Top()->minimumSizeHint() : Top()->size();
    Top()->grab().save(ScreenshotPath(TopName() + suffix + ".png"));
    // The size must fit in both directions: 1100 x 700 is cut to 1024 x 700, differs from itself
    // and fails.
    EXPECT_TRUE(size.boundedTo(kRoomOnScreen) == size)
        << TopName().toStdString() << " needs " << size.width() << " x " << size.height();
}

}  // namespace mensaro
