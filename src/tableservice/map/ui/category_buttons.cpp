/*
 * Lays out one checkable button per category row and spreads the buttons over pages when the width
 * cannot hold them all. BuildCategoryButtons replaces the buttons when the rows change, and
 * ShowPage does all the positioning, also after a resize or a page turn. A button's group id is
 * its index in categories_, which is how Current gets from the pressed button back to its row.
 */
#include "tableservice/map/ui/category_buttons.h"

namespace mensaro {
namespace {

constexpr QSize kSlot(98, 50);
constexpr QMargins kGap(2, 3, 3, 3);
constexpr int kPagerWidth = 132;
constexpr int kCaptionWidth = 72;

}  // namespace

CategoryButtons::CategoryButtons(Action on_click) : page_label_(Named("lblTCPage", NewLabel({}))) {
    const auto turn = [this](const char* name, const char* icon, int pages) {
        QPushButton* button = Named(name, NewButton({}, icon, [this, pages] { ShowPage(page_ + pages); }));
        button->setFixedSize(42, 44);
        return button;
    };
    page_label_->setAlignment(Qt::AlignCenter);
    pager_ = SideBySide({turn("previous_categories", "arrow-left", -1),
                         {page_label_, 1},
                         turn("next_categories", "arrow-right", 1)});
    pager_->setParent(this);
    setMinimumWidth(kSlot.width() + kPagerWidth);
    setFixedHeight(kSlot.height());
    Connect(&buttons_, &QButtonGroup::idClicked, this, std::move(on_click));
}

void CategoryButtons::BuildCategoryButtons(const Rows& categories) {
    if (categories == categories_) return;
    // Read before anything is replaced, because Current looks the pressed button's id up in the
    // old categories_.
    const int current_id = Current().value_or(Row()).Optional("id").Int();
    // This may run inside a click on one of them.
    for (QAbstractButton* button : buttons_.buttons()) {
        buttons_.removeButton(button);
        button->hide();
        button->deleteLater();
    }
    categories_ = categories;
    for (int i = 0; i < categories.size(); ++i) {
        const QString name = categories[i].Text("mingcheng");
        // Shortened before the ampersands are doubled, so the width is measured on the text as
        // shown. A single & would be taken for a shortcut mark.
        const QString caption =
            fontMetrics().elidedText(name, Qt::ElideRight, kCaptionWidth).replace("&", "&&");
        QPushButton* button = Named("btntclist" + categories[i].Text("id"), NewButton(caption, {}, {}));
        button->setParent(this);
        button->setToolTip(name);
        button->setCheckable(true);
        buttons_.addButton(button, i);
        // The first button is pressed as a fallback. The group is exclusive, so a later match
        // releases it. setChecked does not emit idClicked, so a rebuild does not call on_click.
        if (i == 0 || categories[i].Id() == current_id) button->setChecked(true);
    }
    ShowPage(page_);
}

std::optional<Row> CategoryButtons::Current() const {
    return buttons_.checkedButton() ? std::optional(categories_[buttons_.checkedId()]) : std::nullopt;
}

void CategoryButtons::ShowPage(int page) {
    const int count = static_cast<int>(categories_.size());
    const bool paged = count * kSlot.width() > width();
    // With 13 categories in a width of 700, 13 * 98 exceeds 700, so (700 - 132) / 98 gives 5 a
    // page and 12 / 5 + 1 gives 3 pages. Without categories there is still one page.
    const int per_page = std::max(1, paged ? (width() - kPagerWidth) / kSlot.width() : count);
    const int pages = (std::max(count, 1) - 1) / per_page + 1;
    // Keeps a turn past either end on the last valid page, and also a page number that a wider
    // window or a shorter list has made too high.
    page_ = std::clamp(page, 0, pages - 1);

    for (int i = 0; i < count; ++i) {
        buttons_.button(i)->setGeometry(QRect({i % per_page * kSlot.width(), 0}, kSlot) - kGap);
        buttons_.button(i)->setVisible(i / per_page == page_);
    }
    page_label_->setText(QString("%1/%2").arg(page_ + 1).arg(pages));
    pager_->setGeometry(width() - kPagerWidth, 0, kPagerWidth, height());
    pager_->setVisible(paged);
}

}  // namespace mensaro
