// Recipes: how much of each raw material one portion of a dish uses.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Recipes keep their quantities and costs with three decimals.
inline double RoundForRecipe(double number) {
    return RoundTo(number, 3);
}
// What a recipe quantity or an estimated cost may be typed as.
inline NumberShape RecipeNumberShape() {
    return NumberShape::Quantity().WithDecimals(3);
}

// Each line has its own id, ycl_id, sl, the material's names and price, and xjjine, what `sl` of it costs.
Rows ListRecipe(Tdm& dm, int sp_id);
void AddRecipeLine(Tdm& dm, int sp_id, int ycl_id, double quantity);
void DeleteRecipeLine(Tdm& dm, int id);

inline constexpr char kAboveZeroRefusal[] = "请填写大于零的数量";
// Both refuse a number that does not round to more than 0, with kAboveZeroRefusal.
void SetRecipeQuantity(Tdm& dm, int id, double quantity);
void SetEstimatedCost(Tdm& dm, int sp_id, double cost);

}  // namespace mensaro
