/*
 * Turns a typed discount into the amount taken off, gives the final amount of the bill, and
 * refuses a discount that does not fit. Check relies on FinalAmount, so both judge by the same
 * result.
 */
#include "checkout/bill/bill_discount.h"

#include "platform/error.h"
#include "platform/text/numbers.h"

namespace mensaro {

NumberShape DiscountValueShape(DiscountKind kind) {
    return kind == DiscountKind::Rate ? DiscountRateShape() : NumberShape::Money();
}

BillDiscount DiscountBasis::Discount(DiscountKind kind, double value, int position) const {
    value = DiscountValueShape(kind).Round(value);
    // At rate 0.8 on 137 with position 0, 109.6 becomes 110 and 27 comes off. A rate above 1 makes
    // this negative, an addition.
    const double off = kind == DiscountKind::Amount ? value
                       : kind == DiscountKind::Rate ? rate_base - RoundTo(value * rate_base, -position)
                                                    : rounded_base - value;
    return {DiscountBase, kind, value, RoundTo(off)};
}

double DiscountBasis::FinalAmount(const BillDiscount& discount) const {
    return RoundTo(discount.yh_fs == DiscountKind::FinalAmount ? discount.yh_jine
                                                               : DiscountBase - discount.yh_zzyh);
}

// A named final amount is exempt from the limit and must only not be negative.
void DiscountBasis::Check(const BillDiscount& discount) const {
    if (FinalAmount(discount) < 0) throw Refusal("请输入正确的优惠金额");
    if (discount.yh_fs != DiscountKind::FinalAmount && discount.yh_zzyh > DiscountLimit)
        throw Refusal("优惠金额大于该单据的支付金额");
}

}  // namespace mensaro
