/*
 * Shows supplier payments on one page and receipts for returns on another, each with a grid of
 * payments above the shares of the selected one. NewPage builds a page and adds its query to
 * searches_, and Search runs all of these queries. Filling the payments grid or moving in it leads
 * to the shares through CurrentChanged. Deleting a payment ends in a new search.
 */
#include "stock/documents/ui/payment_list.h"

#include <QTabWidget>

#include "platform/ui/date_range_edit.h"
#include "stock/documents/ui/partner_list.h"
#include "stock/documents/ui/payment_window.h"

namespace mensaro {
namespace {

// Both kinds use the same field names and differ in captions and order, so one query result layout
// serves either page.
Columns PaymentColumns(const DocumentKind& kind) {
    const Columns own = kind.inbound
                            ? Columns{TimeColumn("riqi", "日期"), TextColumn("zbianhao", "进货还款单号"),
                                      MoneyColumn("jine", "还款总金额").Sum()}
                            : Columns{TextColumn("zbianhao", "退货收款单号"),
                                      MoneyColumn("jine", "收款金额").Sum(), TimeColumn("riqi", "日期")};
    return own + Columns{MoneyColumn("yhjine", "优惠金额").Sum(), TextColumn("bz", "备注"),
                         TextColumn("ghsmc", "供货商名称"), TextColumn("ygmc", "员工名称")};
}

Columns ShareColumns(const DocumentKind& kind) {
    if (kind.inbound) {
        return {MoneyColumn("jine", "本单还款金额"),
                MoneyColumn("yhjine", "本单优惠金额"),
                TextColumn("zbianhao", "进货单据号"),
                MoneyColumn("jhzje", "进货总金额"),
                MoneyColumn("curqkjine", "当前该单欠款总金额"),
                MoneyColumn("curyhjine", "当前该单优惠总金额")};
    }
    return {MoneyColumn("jine", "收款金额"),
            TimeColumn("riqi", "日期"),
            MoneyColumn("yhjine", "优惠金额"),
            TextColumn("zbianhao", "退货单据号"),
            MoneyColumn("jhzje", "退货总金额"),
            MoneyColumn("curqkjine", "当前该单退货欠款"),
            MoneyColumn("curyhjine", "当前该单退货优惠")};
}

}  // namespace

SupplierPaymentList::SupplierPaymentList(Tdm& dm, const Trade& trade, const QString& name,
                                         const QString& caption, QWidget* parent)
    : Window(name, caption, parent) {
    auto* pages = Add(new QTabWidget, 1);
    pages->addTab(NewPage(dm, trade.forth), PaymentSubject(trade.forth) + "还款");
    pages->addTab(NewPage(dm, trade.back), PaymentSubject(trade.back) + "收款");
    FitFormToWorkArea(*this);
    // The first search has to wait until both pages exist, because each adds its own entry to
    // searches_.
    Search();
}

QWidget* SupplierPaymentList::NewPage(Tdm& dm, const DocumentKind& kind) {
    auto* bar = new CommandBar;
    // The range starts as yesterday and today: opened on the 15th, it covers the 14th and 15th.
    auto* dates = bar->AddField({}, new DateRangeEdit({dm.Today().addDays(-1), dm.Today()}));
    ChosenEdit* supplier = AddPartnerFilter(dm, kind.partner, *bar, "查询");
    // The button on either page refreshes both, each with the dates and supplier from its own bar.
    MakePrimary(bar->AddButton("查找", "search", [this] { Search(); }));

    auto* payments = new DataGrid("payments", PaymentColumns(kind));
    auto* shares = new DataGrid("shares", ShareColumns(kind));
    // The stored query holds a reference to the document kind and pointers to the page's widgets,
    // so all of them must live as long as the window can search.
    searches_ << [&dm, &kind, dates, supplier, payments] {
        payments->SetRows(ListSupplierPayments(dm, kind, dates->Days(), supplier->Id()));
    };
    Connect(payments, &DataGrid::CurrentChanged, this, [&dm, &kind, payments, shares] {
        const std::optional<Row> payment = payments->Current();
        // With no current payment the shares are emptied, so those of an earlier selection don't
        // stay visible.
        shares->SetRows(payment ? ListPaymentShares(dm, kind, payment->Id()) : Rows());
    });

    auto* menu = new QMenu(this);
    AddAction(menu, "删除", [this, &dm, &kind, payments] {
        // The menu can open on an empty grid; then nothing is deleted and only the search runs.
        if (const std::optional<Row> payment = payments->Current())
            DeleteSupplierPayment(dm, kind, payment->Id());
        Search();
    });
    payments->SetPopup(menu);
    return PaddedPage(Stacked({bar, {payments, 3}, {shares, 2}}));
}

void SupplierPaymentList::Search() {
    for (const Action& search : searches_) search();
}

}  // namespace mensaro
