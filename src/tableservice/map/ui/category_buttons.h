// One row of finger-sized buttons of which one is down, in pages when they do not all fit.
#pragma once

#include <QButtonGroup>

#include "platform/db/row.h"
#include "platform/ui/look.h"

namespace mensaro {

class CategoryButtons : public QWidget {
public:
    explicit CategoryButtons(Action on_click);

    // The rows have `id` and `mingcheng`. The current category stays where it is still there; otherwise the
    // first one is current.
    void BuildCategoryButtons(const Rows& categories);
    std::optional<Row> Current() const;

protected:
    void resizeEvent(QResizeEvent*) override { ShowPage(page_); }

private:
    void ShowPage(int page);

    QButtonGroup buttons_;
    Rows categories_;
    QLabel* page_label_;
    QWidget* pager_;
    int page_ = 0;
};

}  // namespace mensaro
