#pragma once

namespace kestrova {

struct WeaponData;

/// What the store asks for a piece of gear that the player does not own yet. Only gold is ever
/// sold for less.
struct StorePrice {
    enum class Offer {
        /// The row has neither price, and is not for sale.
        None,
        Cash,
        Gold,
        /// Either currency, at the player's choice.
        Both,
    };

    static StorePrice Of(const WeaponData& item);

    bool TakesCash() const { return offer == Offer::Cash || offer == Offer::Both; }
    bool TakesGold() const { return offer == Offer::Gold || offer == Offer::Both; }

    Offer offer = Offer::None;
    int cash = 0;

    /// What is charged, and what it is marked down from.
    int gold = 0;
    int fullGold = 0;
    bool isMarkedDown = false;
};

/// `price` times `factor`, rounded up to a whole coin. The product is first rounded to a
/// thousandth, so that 0.6 of 100 is 60 and not 61 through the float's noise.
int SalePrice(int price, float factor);

}  // namespace kestrova
