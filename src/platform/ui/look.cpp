/*
 * Sets the application's locale, style, palette, font and style sheet, and builds the buttons,
 * labels, icons and simple layouts that windows are made of. Icons are SVG files recoloured in
 * Drawn and kept in Qt's pixmap cache. Widgets meet the style sheet through the "role" property,
 * and a button remembers its icon's name in "iconName" so that MakePrimary can draw it again in
 * another colour.
 */
#include "platform/ui/look.h"

#include <QBoxLayout>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QTableView>
#include <QTranslator>

#include "platform/files/files.h"

namespace mensaro {
namespace {

// What the style sheet would apply too late: views measure their items before they are polished.
class TillStyle : public QProxyStyle {
public:
    TillStyle() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        constexpr QSize kLeastItem(0, 28);
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // expandedTo takes the larger value of each dimension: 80 x 19 becomes 80 x 28, while 80 x
        // 34 stays as it is. The 0 leaves the width alone.
        return type == CT_ItemViewItem ? size.expandedTo(kLeastItem) : size;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        constexpr int kCellMargin = 5;  // keeps an amount apart from the text in the next column
        // Item views take the space beside a cell's text from this metric. The cast keeps the
        // change to tables, and a null widget falls through to the base style.
        const bool in_grid = metric == PM_FocusFrameHMargin && qobject_cast<const QTableView*>(widget);
        return in_grid ? kCellMargin : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_LineEdit_PasswordCharacter ? '*'
                                                     : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

// Returns a widget without a parent, which the caller has to place; the parts become its children.
// The outer margins are zero so that nested lines don't add up their borders.
QWidget* InLine(QBoxLayout::Direction direction, const QList<Stretched>& parts) {
    auto* line = new QWidget;
    auto* layout = new QBoxLayout(direction, line);
    layout->setContentsMargins({});
    layout->setSpacing(8);
    for (const auto& [widget, stretch] : parts) {
        // Empty space with the default stretch of 0 is raised to 1, so that in {a, nullptr, b} it
        // takes the spare room and pushes b to the far end.
        widget ? layout->addWidget(widget, stretch) : layout->addStretch(std::max(stretch, 1));
    }
    return line;
}

QPixmap Drawn(const QString& name, const QColor& color, int size) {
    // The key holds all that affects the drawing, for example "icon dish #176b5b 18". Anything new
    // that changes the picture must go into it, or a wrong pixmap comes back from the cache.
    const QString key = QString("icon %1 %2 %3").arg(name, color.name()).arg(size);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = QPixmap(size, size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The colour is written into the SVG text before parsing, so only shapes that use currentColor
    // change.
    QSvgRenderer(ReadFile(":/icons/" + name + ".svg").replace("currentColor", color.name().toLatin1()))
        .render(&painter);
    // Copying a pixmap that is still being painted on makes a deep copy, so painting ends before
    // the cache gets it.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

void ApplyLook(QApplication& application) {
    // Widgets take the default locale when they are created, so this has to come before the first
    // window.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(translator);
    }

    application.setStyle(new TillStyle);
    QPalette palette(colors::kPanel, QColor(0xF6, 0xF7, 0xF5));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors::kInk);
        // The call above sets the role for all colour groups, Disabled included, so the grey must
        // follow it.
        palette.setColor(QPalette::Disabled, role, QColor(0x98, 0xA0, 0xA4));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xFB, 0xF9, 0xEC));
    palette.setColor(QPalette::Highlight, colors::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colors::kMuted);
    application.setPalette(palette);

    QFont font(kFontFamilies);
    font.setPixelSize(14);
    application.setFont(font);
    application.setStyleSheet(ReadFile(":/style.qss"));
    application.setWindowIcon(Icon("dish"));
}

QIcon Icon(const QString& name, const QColor& color) {
    QIcon icon;
    // Buttons use 18 and message boxes and tiles 36; the larger sizes keep both sharp at double
    // pixel density.
    for (const int size : {18, 36, 72}) icon.addPixmap(Drawn(name, color, size));
    // Selected rows are filled with the accent colour, in which an icon of the default colour
    // would vanish.
    icon.addPixmap(Drawn(name, Qt::white, 18), QIcon::Selected);
    return icon;
}

void SetRole(QWidget* widget, const char* role) {
    widget->setProperty("role", role);
    // Selectors on a property are matched when a widget is polished. One polished already must be
    // polished again to show the new role; any other gets it when first shown.
    if (widget->testAttribute(Qt::WA_WState_Polished)) widget->style()->polish(widget);
}

QPushButton* MakePrimary(QPushButton* button) {
    SetRole(button, "primary");
    if (const QString icon = button->property("iconName").toString(); !icon.isEmpty()) {
        button->setIcon(Icon(icon, Qt::white));
    }
    return button;
}

QPushButton* NewButton(const QString& text, const QString& icon, Action action) {
    auto* button = Named(text, new QPushButton(text));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could press one
    // unasked.
    button->setAutoDefault(false);
    if (!icon.isEmpty()) {
        button->setProperty("iconName", icon);
        button->setIcon(Icon(icon));
        button->setIconSize({18, 18});
    }
    // An empty action is not connected, since calling it would throw at each click.
    if (action) OnClick(button, std::move(action));
    return button;
}

QLabel* NewLabel(const QString& text, const char* role) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    // The view compares the characters; comparing the bare pointers would not.
    label->setWordWrap(QByteArrayView(role) == "hint");
    SetRole(label, role);
    return label;
}

QWidget* SideBySide(const QList<Stretched>& parts) {
    return InLine(QBoxLayout::LeftToRight, parts);
}

QWidget* Stacked(const QList<Stretched>& parts) {
    return InLine(QBoxLayout::TopToBottom, parts);
}

QGroupBox* Titled(const QString& title, QWidget* content) {
    auto* group = Named(title, new QGroupBox(title));
    (new QVBoxLayout(group))->addWidget(content);
    return group;
}

// A work area of 1920 x 1040 gives 1728 x 884, placed 96 from its left and 78 from its top. Adding
// left() and top() keeps the window on its own screen, whose area need not begin at 0.
void FitFormToWorkArea(QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QSize size(area.width() * 9 / 10, area.height() * 85 / 100);
    window.resize(size);
    window.move(area.left() + (area.width() - size.width()) / 2,
                area.top() + (area.height() - size.height()) / 2);
}

}  // namespace mensaro
