// An order line as the checkout sees it.
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "core/vocabulary.h"

namespace mensaro {

struct CheckoutLine {
    bool IsDish() const { return sp_id > 0; }
    bool IsTopUp() const { return sp_id == kMinimumChargeLine; }
    bool IsReturned() const { return qtzt == line_mark::kReturned; }
    bool IsGiven() const { return qtzt == line_mark::kGiven; }
    // The amount at the list price.
    double ysjine() const { return ysdanjia * shuliang; }

    bool operator==(const CheckoutLine&) const = default;

    int id = 0;  // 0 for a top-up line that is not stored yet
    int xs_id = 0;
    int zy_id = 0;
    int sp_id = 0;
    int spfl_id = 0;
    QString zy_mingcheng;
    QString zbianhao;
    QString sp_mingcheng;
    QString sp_danwei;
    QString qtzt;

    double shuliang = 1;
    double ysdanjia = 0;            // the list price
    double hyjia = 0;               // the member price; 0 when the dish has none
    double danjia = 0;              // the price charged
    std::optional<double> ydanjia;  // the other of the two prices, once they have been switched
    bool ishyMoney = false;
    double spzhekou = 1;
    double hyzhekou = 1;
    double zhekou = 1;
    double jine = 0;

    double ticheng = 0;      // per unit
    double waiter_rate = 0;  // in percent; 0 unless the commission follows the price

    bool sp_sfdz = false;    // may be discounted
    bool sp_sfzdxf = false;  // does not count toward the minimum charge
    bool sp_dbsp = false;
    bool IsJiFen = false;
    bool IsFanQuan = false;
};

using CheckoutLines = QList<CheckoutLine>;

}  // namespace mensaro
