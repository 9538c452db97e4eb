// The program's look: font, colours, style sheet (resources/style.qss), icons, and small pieces of layout.
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/guard.h"

namespace mensaro {

inline const QStringList kFontFamilies = {"WenQuanYi Micro Hei", "Microsoft YaHei", "Noto Sans CJK SC"};

// For what is painted by hand; the style sheet uses the same colours.
namespace colors {
inline constexpr QColor kInk(0x1F, 0x2A, 0x30);
inline constexpr QColor kMuted(0x5C, 0x68, 0x70);
inline constexpr QColor kAccent(0x17, 0x6B, 0x5B);
inline constexpr QColor kAlert(0xB3, 0x26, 0x1E);
inline constexpr QColor kLine(0xD0, 0xD5, 0xD3);
inline constexpr QColor kPanel(0xEC, 0xF0, 0xEE);
}  // namespace colors

// Also makes Qt's own dialogs and menus speak Chinese.
void ApplyLook(QApplication& application);

// resources/icons/<name>.svg in one colour. Throws for an unknown name.
QIcon Icon(const QString& name, const QColor& color = colors::kAccent);

// Names are how tests find what a person sees.
template <class T>
T* Named(const QString& name, T* object) {
    object->setObjectName(name);
    return object;
}

// Gives a widget a "role" that the style sheet knows. Labels: "heading", "hint", "alert", "figure" (a large
// amount). Buttons: "primary", "touch" (finger-sized). Frames: "card".
void SetRole(QWidget* widget, const char* role);
QPushButton* MakePrimary(QPushButton* button);

// The button is named after its text. `icon` may be empty.
QPushButton* NewButton(const QString& text, const QString& icon, Action action);
// A plain-text label; hints wrap.
QLabel* NewLabel(const QString& text, const char* role = "");

struct Stretched {
    Stretched(QWidget* widget, int stretch = 0) : widget(widget), stretch(stretch) {}

    QWidget* widget;  // nullptr is empty space that stretches
    int stretch;
};
QWidget* SideBySide(const QList<Stretched>& parts);
QWidget* Stacked(const QList<Stretched>& parts);
QGroupBox* Titled(const QString& title, QWidget* content);

// Nine tenths of the work area's width and 85 % of its height, centred.
void FitFormToWorkArea(QWidget& window);

}  // namespace mensaro
