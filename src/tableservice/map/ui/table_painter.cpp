/*
 * Paints a cell in layers: a picture or a drawn card, then the texts, then the marks for reserved
 * dishes and merged bills. Pictures are loaded once, under the state's text, with a suffix for the
 * highlighted look, and a missing one is kept as a null pixmap that makes the drawing code step
 * in. Paint moves the origin to the cell's corner, so all other coordinates here count from there.
 */
#include "tableservice/map/ui/table_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/look.h"

namespace mensaro {
namespace {

constexpr char kEmptyCell[] = "空颜色1";
constexpr char kReservedDishes[] = "dc";
constexpr char kHighlighted[] = "1";

// The three bands of a cell.
constexpr QRect kCodeBand(6, 5, 98, 26);
// The bands adjoin: 5 + 26 = 31, 31 + 20 = 51, and the last ends at 70 of the cell's 74 pixels.
// This one runs from 3 to 107, the full width of the card with its border.
constexpr QRect kStateBand(3, 31, 104, 20);
constexpr QRect kGuestBand(6, 51, 98, 19);

struct StateColors {
    QColor strong;
    QColor face;
};

// Also the list of known states: the constructor takes picture names from its keys, and Paint
// draws nothing for a state that is not in it.
const QHash<QString, StateColors> kStateColors = {
    {table_state::kFree, {QColor(0x3F, 0x84, 0x74), Qt::white}},
    {table_state::kOpen, {QColor(0xC2, 0x4E, 0x1B), QColor(0xFF, 0xE3, 0xCC)}},
    {table_state::kReserved, {QColor(0x2F, 0x62, 0xB0), QColor(0xDD, 0xE9, 0xFA)}},
    {table_state::kCleaning, {QColor(0x96, 0x72, 0x08), QColor(0xFF, 0xF5, 0xC8)}},
    {table_state::kOutOfService, {QColor(0x7D, 0x87, 0x8C), QColor(0xE3, 0xE6, 0xE5)}},
};

void DrawCard(QPainter& painter, const StateColors& state, bool selected, bool focused) {
    QPainterPath card;
    // The half pixel lets a line one pixel wide fill whole pixels: centred on 3.5, it covers 3 to
    // 4. The card measures 103 by 67.
    card.addRoundedRect(QRectF(QPoint(), TablePainter::kCellSize).adjusted(3.5, 3.5, -3.5, -3.5), 7, 7);
    painter.fillPath(card, state.face);
    painter.fillRect(kStateBand, state.strong);
    // Stroked last, or the state band would cover the border at both sides.
    painter.strokePath(card, selected ? QPen(colors::kInk, focused ? 3 : 2) : QPen(state.strong, 1));
}

void SetText(QPainter& painter, const QColor& color, int pixels, bool bold) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(color);
}

}  // namespace

TablePainter::TablePainter(const Tdm& dm) {
    QStringList names = {kEmptyCell, kReservedDishes};
    // Two names for each state, plain and highlighted: "X" and "X1".
    for (const QString& state : kStateColors.keys()) names << state << state + kHighlighted;
    for (const QString& name : names) pictures_[name] = QPixmap(dm.Path("data/pic/" + name + ".bmp"));
}

void TablePainter::Paint(QPainter& painter, const QRect& cell, const TableMap& map, int index) const {
    // The shift is not taken back here, so a caller that goes on painting with the same painter
    // has to restore it.
    painter.translate(cell.topLeft());
    if (index >= map.TableArray().size()) {
        DrawPicture(painter, kEmptyCell);
        return;
    }
    const TZYClass& table = map.TableArray()[index];
    if (!kStateColors.contains(table.zhuangtai)) return;

    const bool focused = index == map.FocusIndex();
    // A selected table that is free looks like the focused one. A selected table in another state
    // keeps its plain picture, but on a drawn card it gets the thicker border.
    const bool highlighted = focused || (table.IsFree() && map.IsSelected(table));
    if (!DrawPicture(painter, table.zhuangtai + (highlighted ? kHighlighted : ""))) {
        DrawCard(painter, kStateColors[table.zhuangtai], map.IsSelected(table), focused);
    }
    DrawTexts(painter, table, focused);
    if (table.IsOpen()) DrawMarks(painter, table, map.Focused()->hbzdh);
}

bool TablePainter::DrawPicture(QPainter& painter, const QString& name, QPoint corner) const {
    const QPixmap picture = pictures_.value(name);
    if (!picture.isNull()) painter.drawPixmap(corner, picture);
    return !picture.isNull();
}

void TablePainter::DrawTexts(QPainter& painter, const TZYClass& table, bool focused) const {
    const QString title = show_alias ? table.zbianhao + " " + table.mingcheng : table.zbianhao;
    SetText(painter, colors::kInk, show_alias ? 15 : 20, focused);
    // Measured with the font that SetText has just set; measuring earlier would cut the title at
    // the wrong place.
    painter.drawText(kCodeBand, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, kCodeBand.width()));
    SetText(painter, Qt::white, 13, focused);
    painter.drawText(kStateBand.adjusted(7, 0, 0, 0), Qt::AlignVCenter, table.zhuangtai);
    SetText(painter, colors::kInk, 13, focused);
    if (table.IsOpen()) painter.drawText(kGuestBand, Qt::AlignCenter, QString::number(table.rs) + " 人");
}

void TablePainter::DrawMarks(QPainter& painter, const TZYClass& table, int chosen_merge) const {
    constexpr QRect kDishMark(8, 52, 16, 16);
    constexpr QRect kMergeMark(80, 54, 20, 12);
    // The picture is drawn at its own size from the corner, the icon is fitted into the 16 by 16
    // square.
    if (table.tsdc != 0 && !DrawPicture(painter, kReservedDishes, kDishMark.topLeft())) {
        Icon("dish").paint(&painter, kDishMark);
    }
    // Leaving here for unmerged tables also keeps a chosen_merge of 0 from matching their hbzdh of
    // 0. Tables in the chosen group get a box behind the sign.
    if (table.hbzdh == 0) return;
    if (table.hbzdh == chosen_merge) {
        painter.setBrush(QColor(223, 234, 123));
        painter.setPen(QColor(110, 190, 189));
        painter.drawRect(kMergeMark);
    }
    SetText(painter, Qt::red, 15, false);
    // The 15 pixel font is taller than the 12 pixel mark, so clipping would cut the sign.
    painter.drawText(kMergeMark, Qt::AlignCenter | Qt::TextDontClip, "∞");
}

}  // namespace mensaro
