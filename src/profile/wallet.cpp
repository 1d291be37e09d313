/*
 * Holds the balances and purchased switches as stored integers, and sends both kinds of payment
 * through one routine, so that they refuse and report alike.
 */
#include "profile/wallet.h"

#include "profile/stored_value.h"

namespace kestrova {
namespace {

const StoredInt kCash{"conis_one_"};
const StoredInt kGold{"conis_two_"};
const StoredInt kDoubleCash{"double_cash_"};
const StoredInt kAdFree{"Add_Free_"};

int Pay(const StoredInt& balance, int price) {
    if (price < 0) return price;
    // With 100 held and a price of 350 the result is -250. The subtraction is done in 64 bits, and
    // an exact balance is enough to pay.
    if (balance.Get() < price) return Saturate(std::int64_t{balance.Get()} - price);
    balance.Add(-price);
    return 1;
}

}  // namespace

int Wallet::GetCurrentCoinsOne() {
    return kCash.Get();
}

int Wallet::GetCurrentCoinsTwo() {
    return kGold.Get();
}

void Wallet::AddCoinsOne(int n) {
    speed1 = true;
    kCash.Add(n);
}

void Wallet::AddConisTwo(int n) {
    speed2 = true;
    kGold.Add(n);
}

int Wallet::UseCoinsOne(int n) {
    speed1 = true;
    return Pay(kCash, n);
}

int Wallet::UseCoinsTwo(int n) {
    speed2 = true;
    return Pay(kGold, n);
}

bool Wallet::GetDoubelCashState() {
    return kDoubleCash.IsOn();
}

void Wallet::SetDoubleCashState(bool on) {
    kDoubleCash.SetOn(on);
}

bool Wallet::ReadAddFree() {
    return kAdFree.IsOn();
}

void Wallet::SetAddFree() {
    kAdFree.SetOn();
}

}  // namespace kestrova
