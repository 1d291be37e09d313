/*
 * Derives from a gear row what may be charged for it and in which currency.
 */
#include "screens/store/store_prices.h"

#include <cmath>

#include "content/data/weapon_data.h"

namespace kestrova {
namespace {

/// Finer than any factor that a table gives, and far coarser than a float's error.
constexpr double kSteps = 1000;

}  // namespace

int SalePrice(int price, float factor) {
    // The price 99 at a factor of 0.85 gives 84.15, which survives the rounding to thousandths and
    // is then raised to 85.
    const double product = std::round(static_cast<double>(factor) * price * kSteps) / kSteps;
    return static_cast<int>(std::ceil(product));
}

StorePrice StorePrice::Of(const WeaponData& item) {
    StorePrice price;
    // A cash cost of zero still counts as a cash price and only a negative one means none, whereas
    // gold has to be above zero.
    const bool hasCash = item.cost >= 0;
    const bool hasGold = item.cost2 > 0;
    if (!hasCash && !hasGold) return price;

    price.offer = hasCash && hasGold ? Offer::Both : hasGold ? Offer::Gold : Offer::Cash;
    // Copied even when it is negative, so callers have to ask TakesCash before they use it.
    price.cash = item.cost;
    if (hasGold) {
        price.fullGold = item.cost2;
        price.isMarkedDown = item.discountAmount < 1;
        price.gold = price.isMarkedDown ? SalePrice(item.cost2, item.discountAmount) : item.cost2;
    }
    return price;
}

}  // namespace kestrova
