#pragma once

#include <array>
#include <string_view>

namespace kestrova {

/// One thing that is sold for money. It grants cash, gold or a pack.
struct Product {
    std::string_view id;
    int cash = 0;
    int gold = 0;
    std::string_view pack;
    bool removesAds = true;
};

/// A product's place here is the number that the host's "purchase" takes.
inline constexpr std::array<Product, 14> IapItem{{
    {.id = "money_199", .cash = 1200, .removesAds = false},
    {.id = "money_499", .cash = 3120},
    {.id = "money_999", .cash = 7200},
    {.id = "money_1999", .cash = 15600},
    {.id = "money_4999", .cash = 40800},
    {.id = "money_9999", .cash = 84000},
    {.id = "diamond_199", .gold = 50, .removesAds = false},
    {.id = "diamond_499", .gold = 130},
    {.id = "diamond_999", .gold = 300},
    {.id = "diamond_1999", .gold = 650},
    {.id = "diamond_4999", .gold = 1700},
    {.id = "diamond_9999", .gold = 3500},
    {.id = "newbie_499", .pack = "Newbie Pack"},
    {.id = "elite_1499", .pack = "Elite Pack"},
}};

inline constexpr int kFirstCashProduct = 0;
inline constexpr int kFirstGoldProduct = 6;
inline constexpr int kNewbieProduct = 12;
inline constexpr int kEliteProduct = 13;

}  // namespace kestrova
