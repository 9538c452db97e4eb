/*
 * Lays out headings and tiles by one running cell number, next_cell_, and paints the tiles. Cell n
 * stands in line n / columns_ and column n % columns_, so columns_ must be at least 1. Tiles and
 * skips advance the number by one, while a heading moves it to the start of the line below.
 */
#include "platform/ui/tile_board.h"

#include <QPainter>

#include "platform/ui/look.h"

namespace mensaro {
namespace {

class TileButton : public QPushButton {
public:
    // The button's own text stays empty, so the base class paints only the button itself and
    // paintEvent adds the rest. That is why the accessible name is set by hand.
    TileButton(const Tile& tile, QIcon icon) : tile_(tile), icon_(std::move(icon)) {
        setObjectName(tile.caption);
        setAccessibleName(tile.caption);
        setAutoDefault(false);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {212, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        icon_.paint(&painter, QRect(10, (height() - 36) / 2, 36, 36));
        // The icon ends at 46, which leaves 8 pixels before the text. At a height of 60 the text
        // area is 42 high, with the caption at its top and the description at its bottom.
        const QRect text = rect().adjusted(54, 9, -4, -9);
        QFont font = this->font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(text, Qt::AlignTop, tile_.caption);
        font.setBold(false);
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(colors::kMuted);
        painter.drawText(text, Qt::AlignBottom, tile_.description);
    }

private:
    Tile tile_;
    QIcon icon_;
};

}  // namespace

TileBoard::TileBoard(const Environment& environment, int columns)
    : environment_(environment), grid_(new QGridLayout(this)), columns_(columns) {
    grid_->setContentsMargins({});
    grid_->setSpacing(10);
    grid_->setAlignment(Qt::AlignTop);
    for (int column = 0; column < columns_; ++column) grid_->setColumnStretch(column, 1);
}

void TileBoard::AddHeading(const QString& text) {
    const int line = (next_cell_ + columns_ - 1) / columns_;
    grid_->addWidget(NewLabel(text, "section"), line, 0, 1, columns_);
    next_cell_ = (line + 1) * columns_;
}

QAbstractButton* TileBoard::AddTile(const Tile& tile, Action action) {
    // The pixmap is null when the file is missing or can't be read, and the named icon is used
    // instead.
    const QPixmap own(environment_.Path(QString("data/smallpic/%1.bmp").arg(tile.picture)));
    auto* button = new TileButton(tile, own.isNull() ? Icon(tile.icon) : QIcon(own));
    OnClick(button, std::move(action));
    grid_->addWidget(button, next_cell_ / columns_, next_cell_ % columns_);
    ++next_cell_;
    return button;
}

}  // namespace mensaro
