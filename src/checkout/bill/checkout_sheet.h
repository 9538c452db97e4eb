// The arithmetic of a bill: minimum charge, member prices, discounts, rounding, points, rebate and change.
#pragma once

#include <QHash>

#include "checkout/bill/bill_discount.h"
#include "checkout/bill/checkout_line.h"

namespace mensaro {

enum class CheckoutMode { Pay = 0, OnAccount = 1, Free = 2 };
enum class BillRounding { None = 0, CutOff = 1, Round = 2 };
enum class PointsBasis { Bill = 0, Category = 1 };
enum class PointsRemainder { Up = 0, Down = 1, Keep = 2 };

// The minimum charge of one table's bill.
struct TZDXF {
    int BillRowId = 0;
    int TableId = 0;
    QString TableCode;
    double MinCharge = 0;
};

struct PointsRate {
    double Points(double amount) const;

    double PointsPerUnit = 0;  // the amount that earns one point
    PointsRemainder PointsRounding = PointsRemainder::Up;
};

// What a member's card brings to the bill.
struct CardTerms {
    bool Usable = true;
    bool MemberPrices = false;
    double MemberRate = 1;
    PointsRate points;
};

// The shop's settings.
struct CheckoutRules {
    bool GivesRebate() const { return duoshaoyuan > 0 && fanduoshao > 0; }

    BillRounding rounding = BillRounding::None;
    int rounding_decimals = 0;  // -1 is tens
    bool member_rate_on_table_fee = true;
    PointsBasis JiFenFangShi = PointsBasis::Bill;
    bool YouHuiJiFen = false;  // discounts do not lower the points
    QHash<int, PointsRate> category_points;
    int duoshaoyuan = 0;  // each so many yuan
    int fanduoshao = 0;   // earn so much rebate
};

struct CheckoutTotals {
    double gross = 0;     // at list prices
    double rounding = 0;  // taken off by rounding
    BillDiscount discount;
    double due = 0;
    double discount_shown = 0;  // all that is not charged; of a free bill, the amount waived
    double received = 0;
    double rebate = 0;
    bool earns_points = false;
    double points = 0;
    bool points_incomplete = false;  // a category has no standard, so the sum stopped there
};

// A plain value: the totals follow from the lines, the member, the discount and the mode, in whatever order
// those were set.
class CheckoutSheet {
public:
    CheckoutSheet() = default;
    CheckoutSheet(CheckoutLines lines, QList<TZDXF> minimum_charges, double deposit, CheckoutRules rules);

    void ApplyMemberPrices(const CardTerms& card);
    // Also drops the bill discount.
    void ClearMemberPrices();
    // Refuses a line that takes no discount.
    void RequireDiscountable(int line) const;
    void DiscountLine(int line, double rate);
    void SetDiscount(const BillDiscount& discount) { discount_ = discount; }
    void SetMode(CheckoutMode mode) { mode_ = mode; }

    const CheckoutLines& Lines() const { return lines_; }
    const CheckoutRules& Rules() const { return rules_; }
    const BillDiscount& Discount() const { return discount_; }
    CheckoutMode Mode() const { return mode_; }
    double Deposit() const { return deposit_; }

    DiscountBasis Basis() const;
    CheckoutTotals Totals() const;
    // Negative while `paid` and the deposit fall short; 0 when nothing is paid now.
    double Change(double paid) const;

private:
    void Reprice(bool member_prices, double member_rate);
    void RecalcMinimumCharge();
    void RecalcPoints(CheckoutTotals& totals) const;
    double Rebate() const;
    double Base() const;
    double RoundedBase() const;

    CheckoutLines lines_;
    QList<TZDXF> minimum_charges_;
    double deposit_ = 0;
    CheckoutRules rules_;
    double rate_base_ = 0;
    std::optional<CardTerms> card_;
    BillDiscount discount_;
    CheckoutMode mode_ = CheckoutMode::Pay;
};

}  // namespace mensaro
