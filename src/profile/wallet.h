#pragma once

namespace kestrova {

/// The player's cash ("one") and gold ("two"), and what they buy at a fixed price.
class Wallet {
public:
    /// In cash.
    static constexpr int drinkPrice = 350;
    static constexpr int batteryPrice = 250;

    /// In gold.
    static constexpr int autoShotPrice = 18;
    static constexpr int summonerPrice = 18;
    static constexpr int doubelCashPrice = 20;
    static constexpr int huntingPassRefillPrice = 45;
    static constexpr int lotteryPrice = 10;

    /// What one rewarded video pays.
    static constexpr int adsRewardGold = 1;
    static constexpr int adsRewardMoney = 25;

    static int GetCurrentCoinsOne();
    static int GetCurrentCoinsTwo();
    static void AddCoinsOne(int n);
    static void AddConisTwo(int n);

    /// 1 when paid. Otherwise nothing changes and the result is negative: the shortfall, or the
    /// price itself when that is negative, which in the tables means "not for sale".
    static int UseCoinsOne(int n);
    static int UseCoinsTwo(int n);

    /// Double cash, bought for the next mission.
    static bool GetDoubelCashState();
    static void SetDoubleCashState(bool on);

    /// A purchase has removed the advertisements.
    static bool ReadAddFree();
    static void SetAddFree();

    /// Set by every change of, or attempt on, that balance. The top bar clears them as it counts.
    static inline bool speed1 = true;
    static inline bool speed2 = true;
};

}  // namespace kestrova
