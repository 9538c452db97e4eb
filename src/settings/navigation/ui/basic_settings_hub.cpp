#include "settings/navigation/ui/basic_settings_hub.h"

#include "reports/staff/ui/employee_list.h"
#include "stock/menu/ui/dish_list.h"
#include "tableservice/tables/ui/table_list.h"

namespace mensaro {

template <class List>
List& Txtsz_frm::ShowPage(Right right) {
    dm_.Require(right);
    List* list = nullptr;
    for (int page = 0; page < pages_->count() && !list; ++page)
        list = dynamic_cast<List*>(pages_->widget(page));
    if (!list) {
        list = new List(dm_, this);
        list->setWindowFlags(Qt::Widget);
        list->layout()->setContentsMargins({});
        connect(list, &QDialog::rejected, this, &QDialog::reject);
        pages_->addWidget(list);
    }
    pages_->setCurrentWidget(list);
    return *list;
}

Txtsz_frm::Txtsz_frm(Tdm& dm, QWidget* parent)
    : Window("xtsz_frm", "xtsz_frm", parent), dm_(dm), pages_(new QStackedWidget) {
    const auto show_dishes = [this] { ShowPage<Tsp_frm>(Right::Dishes); };
    QWidget* buttons = Stacked({
        NewButton("员工设置", {}, [this] { ShowPage<Tyg_frm>(Right::Employees); }),
        NewButton("台位设置", {}, [this] { ShowPage<Tzy_frm>(Right::DiningTables).LoadTableCategoryTree(); }),
        NewButton("商品设置", {}, show_dishes),
        nullptr,
    });
    Add(SideBySide({buttons, {pages_, 1}}), 1);
    FitFormToWorkArea(*this);
    OnShown(show_dishes);
}

}  // namespace mensaro
