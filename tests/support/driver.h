// Works the program's windows as a person does, with real mouse and key events.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/data_grid.h"
#include "support/gui_fiber.h"
#include "support/shop.h"

namespace mensaro {

// Each step acts on the window on top, and returns when the program waits for the user again:
//
//   Open<Tck_frm>(dm);
//   Click("新增");
//   Click("确定");
//   ExpectMessage("仓库名称必须填写");
//
// A control is found by its object name, a button also by its text. A step throws, which fails the test, when
// its control is missing, hidden or disabled, or when a message box that nobody expected is in the way.
class Driver {
public:
    // How long a step may take before it is deemed stuck: long enough for a machine loaded several times
    // over, which is how tests run side by side.
    static constexpr int kLongWait = 60'000;  // ms

    Driver() = default;
    ~Driver();

    // Makes W(arguments..., nullptr) and shows it. It lives until the end of the test.
    template <class W, class... Arguments>
    W& Open(Arguments&&... arguments) {
        W* window = nullptr;
        Run([&] { Show(window = new W(std::forward<Arguments>(arguments)..., nullptr)); });
        if (!window) Fail("the window did not open");
        return *window;
    }
    // Runs code that may show dialogs, under the guard, as a handler would.
    void Run(const Action& action);
    // Lets the program run until the condition holds; fails after kLongWait.
    void WaitUntil(const std::function<bool()>& condition);
    // The same for long work that shows how far it has come: fails only when `progress` has stood still for
    // kLongWait.
    void WaitUntil(const std::function<bool()>& condition, const std::function<qint64()>& progress);

    void Click(const QString& name);
    void ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});
    void DoubleClickAt(QWidget* widget, QPoint position);
    void SetChecked(const QString& name, bool checked);
    // Replaces the text of an edit, memo, spin box or editable list.
    void Type(const QString& name, const QString& text);
    // These go to the control that has the focus.
    void TypeText(const QString& text);
    // Empties the field first, so that keys which cannot be typed leave it empty rather than keep its figure.
    void TypeAfresh(const QString& name, const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Choose(const QString& combo_box, const QString& text);
    // "2026-03-18", "12:30:00" or both, as the picker needs.
    void SetTime(const QString& picker, const QString& text);
    void SelectTab(const QString& title);

    // The cell or node of a grid, tree or list that shows exactly this text.
    void ClickItem(const QString& view, const QString& text, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClickItem(const QString& view, const QString& text);
    // Lines count from 0, as they stand on the screen.
    void ClickCell(const QString& grid, int line, const QString& field);
    void EditCell(const QString& grid, int line, const QString& field, const QString& text);

    // Opens a control's pop-up menu. ChooseMenu clicks an item of the menu that is open.
    void OpenPopup(const QString& name);
    void ChooseMenu(const QString& text);

    // A message box containing `text` is showing: closes it with "确定", or answers it.
    void ExpectMessage(const QString& text);
    void Answer(const QString& text, bool yes);
    // Answers the file or folder chooser that is showing.
    void ChooseFile(const QString& path);
    // Prints from the preview that is showing, saves the page's picture, and returns the printed text.
    QString PrintPreview(TestPrinters& printers);

    // The window on top; TopName is its object name, and empty when no window is open.
    QWidget* Top() const;
    QString TopName() const { return Top() ? Top()->objectName() : QString(); }
    template <class T = QWidget>
    T& Find(const QString& name) const {
        auto* found = dynamic_cast<T*>(
            FindWidget(name, [](QWidget* widget) { return dynamic_cast<T*>(widget) != nullptr; }));
        return *found;
    }
    // Whether the window on top shows such a control.
    bool Shows(const QString& name) const;
    QString Text(const QString& name) const;
    // The texts of the window's labels as they read, with their blanks.
    QStringList Labels() const;
    DataGrid& Grid(const QString& name = "grid") const { return Find<DataGrid>(name); }
    // A column's cells as they are shown.
    QStringList Cells(const QString& field, const QString& grid = "grid") const;

    // Saves the window on top as build/screenshots/<its name><suffix>.png. Fails when it would not fit the
    // screen.
    void Screenshot(const QString& suffix = {});

private:
    [[noreturn]] void Fail(const QString& problem) const;
    void Show(QWidget* window);
    QWidget* Front() const;
    void Activate();
    QWidget* FindWidget(const QString& name, const std::function<bool(QWidget*)>& fits) const;
    QWidget& Usable(const QString& name);
    QAbstractItemView& View(const QString& name);
    QPoint Reveal(QAbstractItemView& view, const QString& text);

    GuiFiber fiber_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

// The fixtures of windows: on SQLite (TEST_F), and on both engines (ON_BOTH_ENGINES and TEST_P).
class WindowTest : public testing::Test, public Shop, public Driver {
protected:
    using Driver::Run;
};

class ShopWindowTest : public ShopTest, public Driver {
protected:
    using Driver::Run;
};

}  // namespace mensaro
