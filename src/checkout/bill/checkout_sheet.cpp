/*
 * Works out what a bill costs from its lines, the member's card, the bill discount and the mode.
 * Changing member prices or a line discount rewrites the lines at once and ends in
 * RecalcMinimumCharge, which adds, adjusts or removes the top-up line of each table. Totals,
 * points, rebate and change are not stored but worked out from the lines at each call, so setting
 * the mode or the bill discount needs no recalculation.
 */
#include "checkout/bill/checkout_sheet.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

constexpr int kRateDecimals = 4;

template <class Counts>
double AmountOf(const CheckoutLines& lines, Counts counts) {
    // Line amounts are summed as they stand and rounded once, at the end. std::invoke lets a field
    // such as &CheckoutLine::IsJiFen serve as the test, as well as a lambda.
    double sum = 0;
    for (const CheckoutLine& line : lines) sum += std::invoke(counts, line) ? line.jine : 0;
    return RoundTo(sum);
}

double CommissionOnPrice(const CheckoutLine& line) {
    return line.waiter_rate * line.danjia * line.zhekou / 100;
}

// Each tells whether it changed the line.
bool SwitchPrice(CheckoutLine& line, bool to_member_price) {
    if (line.ishyMoney == to_member_price) return false;
    // With danjia 50 and hyjia 45, switching gives danjia 45 and ydanjia 50, and switching back
    // swaps them again. A dish without a member price keeps both its price and its flag.
    if (to_member_price && !line.ydanjia) {
        if (line.hyjia <= 0) return false;
        line.ydanjia = line.hyjia;
    }
    line.ishyMoney = to_member_price;
    if (line.ydanjia) std::swap(line.danjia, *line.ydanjia);
    return true;
}

bool SetMemberRate(CheckoutLine& line, double rate) {
    if (line.hyzhekou == rate) return false;
    line.hyzhekou = rate;
    line.zhekou = line.spzhekou * rate;
    return true;
}

CheckoutLine NewTopUp(const TZDXF& table) {
    return {.xs_id = table.BillRowId,
            .zy_id = table.TableId,
            .sp_id = kMinimumChargeLine,
            .zy_mingcheng = table.TableCode,
            .sp_mingcheng = "最低消费补差额",
            .sp_sfzdxf = true};
}

}  // namespace

double PointsRate::Points(double amount) const {
    // An amount of 95 at 10 per point is 9.5, which gives 10 for Up, 9 for Down and 9.5 for Keep.
    // PointsPerUnit must not be 0 here.
    const double points = amount / PointsPerUnit;
    return PointsRounding == PointsRemainder::Up     ? CeilTo(points, 0)
           : PointsRounding == PointsRemainder::Down ? FloorTo(points, 0)
                                                     : RoundTo(points);
}

CheckoutSheet::CheckoutSheet(CheckoutLines lines, QList<TZDXF> minimum_charges, double deposit,
                             CheckoutRules rules)
    : lines_(std::move(lines)),
      minimum_charges_(std::move(minimum_charges)),
      deposit_(RoundTo(deposit)),
      rules_(std::move(rules)),
      rate_base_(AmountOf(lines_, [](const CheckoutLine& line) {
          return line.sp_sfdz && !line.IsReturned() && !line.IsGiven() && !line.IsTopUp();
      })) {
    RecalcMinimumCharge();
}

void CheckoutSheet::ApplyMemberPrices(const CardTerms& card) {
    card_ = card;
    if (card.Usable) Reprice(card.MemberPrices, card.MemberRate);
}

void CheckoutSheet::ClearMemberPrices() {
    card_.reset();
    discount_ = {};
    Reprice(false, 1);
}

void CheckoutSheet::Reprice(bool member_prices, double member_rate) {
    bool changed = false;  // commissions follow from the first changed dish on
    for (CheckoutLine& line : lines_) {
        if (line.IsDish()) {
            changed |= SwitchPrice(line, member_prices);
            // With |= the rate is set even when the price has already changed; || would skip the
            // call. A dish that takes no discount gets rate 1.
            changed |= SetMemberRate(line, line.sp_sfdz ? member_rate : 1);
            if (changed && line.waiter_rate != 0) line.ticheng = CommissionOnPrice(line);
        } else if (!line.IsTopUp() && rules_.member_rate_on_table_fee) {
            SetMemberRate(line, member_rate);
        } else {
            continue;
        }
        line.jine = line.danjia * line.shuliang * line.zhekou;
    }
    RecalcMinimumCharge();
}

void CheckoutSheet::RequireDiscountable(int index) const {
    const CheckoutLine& line = lines_.at(index);
    if (line.IsReturned() || line.IsGiven()) throw Refusal("退菜和优惠不能打折");
    if (line.IsTopUp()) throw Refusal("最低消费不能打折");
    if (!line.sp_sfdz) throw Refusal("该商品设置为不能打折商品");
}

void CheckoutSheet::DiscountLine(int index, double rate) {
    RequireDiscountable(index);
    if (rate < 0) throw Refusal("请输入正确的优惠金额");
    CheckoutLine& line = lines_[index];
    line.spzhekou = RoundTo(rate, kRateDecimals);
    line.zhekou = RoundTo(rate * line.hyzhekou, kRateDecimals);
    line.jine = line.danjia * line.shuliang * line.zhekou;
    if (line.waiter_rate != 0) line.ticheng = RoundTo(CommissionOnPrice(line));
    RecalcMinimumCharge();
}

void CheckoutSheet::RecalcMinimumCharge() {
    for (const TZDXF& table : minimum_charges_) {
        const auto is_top_up = [&](const CheckoutLine& line) {
            return line.xs_id == table.BillRowId && line.IsTopUp();
        };
        const auto counts = [&](const CheckoutLine& line) {
            return line.xs_id == table.BillRowId && !line.IsTopUp() && !line.sp_sfzdxf;
        };
        // With a minimum of 100 and 82 counted, the top-up is 18. An existing top-up line is
        // reused and keeps its id, so the commit updates it and does not insert another.
        const double shortfall = RoundTo(table.MinCharge - AmountOf(lines_, counts));
        if (shortfall <= 0) {
            lines_.removeIf(is_top_up);
            continue;
        }
        const auto found = std::ranges::find_if(lines_, is_top_up);
        CheckoutLine& line = found != lines_.end() ? *found : lines_.emplace_back(NewTopUp(table));
        line.danjia = line.ysdanjia = line.jine = shortfall;
        line.shuliang = line.zhekou = line.hyzhekou = line.spzhekou = 1;
    }
    // Being stable, the sort puts a new top-up behind the other lines of its table and leaves
    // their order alone.
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const CheckoutLine& a, const CheckoutLine& b) { return a.zy_id < b.zy_id; });
}

double CheckoutSheet::Base() const {
    return AmountOf(lines_, [](const CheckoutLine&) { return true; });
}

double CheckoutSheet::RoundedBase() const {
    if (rules_.rounding == BillRounding::CutOff) return FloorTo(Base(), rules_.rounding_decimals);
    if (rules_.rounding == BillRounding::Round) return RoundTo(Base(), rules_.rounding_decimals);
    return Base();
}

DiscountBasis CheckoutSheet::Basis() const {
    return {discount_.yh_lastzje > 0 ? discount_.yh_lastzje : Base(), Base(), RoundedBase(), rate_base_};
}

CheckoutTotals CheckoutSheet::Totals() const {
    CheckoutTotals totals;
    for (const CheckoutLine& line : lines_) totals.gross += line.IsReturned() ? 0 : line.ysjine();
    totals.gross = RoundTo(totals.gross);

    // A debt is the plain sum: rounding and discount are for the day it is paid.
    if (mode_ != CheckoutMode::OnAccount) {
        // A base of 187.6 cut to tens loses 7.6, and a discount of 30 then leaves 150 due; rounded
        // to 190, the rounding is -2.4. Only the copy of the discount is capped, so discount_
        // keeps its full value for when the bill grows.
        totals.rounding = RoundTo(Base() - RoundedBase());
        totals.discount = discount_;
        totals.discount.yh_zzyh = std::min(discount_.yh_zzyh, std::max(RoundedBase(), 0.0));
    }
    totals.due = RoundTo(Base() - totals.rounding - totals.discount.yh_zzyh);

    const bool free = mode_ == CheckoutMode::Free;
    totals.discount_shown = free ? totals.due : RoundTo(totals.gross - totals.due);
    totals.received = free ? 0 : totals.due;
    if (mode_ == CheckoutMode::Pay) {
        totals.rebate = Rebate();
        RecalcPoints(totals);
    }
    return totals;
}

void CheckoutSheet::RecalcPoints(CheckoutTotals& totals) const {
    // The card needs a rate above 0 even when the points follow the rates of the categories.
    totals.earns_points = card_ && card_->Usable && card_->points.PointsPerUnit > 0;
    if (!totals.earns_points) return;
    double points = 0;
    if (rules_.JiFenFangShi == PointsBasis::Bill) {
        const double discount = rules_.YouHuiJiFen ? 0 : totals.discount_shown;
        points = card_->points.Points(AmountOf(lines_, &CheckoutLine::IsJiFen) - discount);
    } else if (rules_.JiFenFangShi == PointsBasis::Category) {
        // Points are rounded line by line. A category that is not in the table earns none, while
        // one with PointsPerUnit 0 ends the sum and leaves points_incomplete set.
        for (const CheckoutLine& line : lines_) {
            const auto rate = rules_.category_points.find(line.spfl_id);
            if (rate == rules_.category_points.end()) continue;
            totals.points_incomplete = rate->PointsPerUnit == 0;
            if (totals.points_incomplete) break;
            points += rate->Points(line.jine);
        }
    }
    totals.points = std::max(0.0, RoundTo(points));
}

double CheckoutSheet::Rebate() const {
    if (!rules_.GivesRebate()) return 0;
    const double eligible = std::max(0.0, AmountOf(lines_, &CheckoutLine::IsFanQuan));
    // Only full steps earn: 250 eligible at 20 per 100 gives 2 * 20 = 40.
    return FloorTo(eligible / rules_.duoshaoyuan, 0) * rules_.fanduoshao;
}

double CheckoutSheet::Change(double paid) const {
    return mode_ == CheckoutMode::Pay ? RoundTo(paid + deposit_ - Totals().due) : 0;
}

}  // namespace mensaro
