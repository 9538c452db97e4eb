// A discount on the whole bill: by amount, by rate, or by naming the final amount.
#pragma once

#include "platform/text/numbers.h"

namespace mensaro {

enum class DiscountKind { Amount = 0, Rate = 1, FinalAmount = 2 };

// The decimals of a discount rate, of a line or of the whole bill: a rate is typed, computed with and kept in
// the payment record (`yh_jine`, a double) with the same four, so that 0.875 is all three alike.
inline constexpr int kDiscountRateDecimals = 4;
// A discount rate as typed: 0.8 takes a fifth off, 0 makes it free, above 1 adds.
inline NumberShape DiscountRateShape() {
    return NumberShape::Rate().WithDecimals(kDiscountRateDecimals);
}
// What each kind's value is typed, computed with and kept as: money, or a rate.
NumberShape DiscountValueShape(DiscountKind kind);

struct BillDiscount {
    double yh_lastzje = 0;  // what it was computed on; 0 until one is given
    DiscountKind yh_fs = DiscountKind::Amount;
    double yh_jine = 0;  // the value typed
    double yh_zzyh = 0;  // the amount taken off
};

// The amounts of a bill that a discount is measured against.
struct DiscountBasis {
    // `position` is where a rate's result is rounded: 0 units, 1 tens, 2 hundreds.
    BillDiscount Discount(DiscountKind kind, double value, int position = 0) const;
    double FinalAmount(const BillDiscount& discount) const;
    // Refuses one that is larger than the bill.
    void Check(const BillDiscount& discount) const;

    double DiscountBase = 0;   // the sum of the lines when the bill was first discounted
    double DiscountLimit = 0;  // their sum now
    double rounded_base = 0;   // that sum as rounded, which is what the discount comes off
    double rate_base = 0;      // the stored amount of the discountable lines
};

}  // namespace mensaro
