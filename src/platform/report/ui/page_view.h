// A printout's pages one below the other, at a zoom, drawn as they come into view.
#pragma once

#include <QWidget>

#include "platform/report/ui/pages.h"

namespace mensaro {

// Keeps no picture of any page: each paint lays out only the part of a page that is exposed, so that neither
// the number of pages nor the zoom makes it slower or larger.
class PageView : public QWidget {
public:
    explicit PageView(Pages& pages, double zoom, QWidget* parent = nullptr);

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // Where the page stands, in the view's coordinates.
    QRect PageRect(int page) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize SheetSize() const;

    Pages& pages_;
    double zoom_;
};

}  // namespace mensaro
