/*
 * Turns one pack's record into what the player sees and does: a picture, a line of contents, a
 * countdown, a price text, a purchase request or a jump to the weapon store. The functions keep no
 * state between calls. A caller therefore works out the end once with EndOf, holds on to it, and
 * passes it to ShowTimeLeft whenever the countdown is to be redrawn.
 */
#include "screens/store/pack_offer.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/ui/ui_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "profile/stored_value.h"
#include "screens/countdown.h"
#include "screens/menus/menu_keys.h"
#include "screens/store/store_place.h"

namespace kestrova::PackOffer {
namespace {

struct Good {
    int PackageData::*count;
    std::string_view icon;
};

/// Cash and gold keep their colours; the others take the text's.
constexpr std::array<Good, 6> kGoods{{{&PackageData::coinsCount, "[sprite=icon_cash]"},
                                      {&PackageData::diamondCount, "[sprite=icon_gold]"},
                                      {&PackageData::drinkCount, "[glyph=icon_stun]"},
                                      {&PackageData::batteryCount, "[glyph=icon_coolant]"},
                                      {&PackageData::autoshootingCount, "[glyph=icon_autoaim]"},
                                      {&PackageData::summonerCount, "[glyph=icon_call]"}}};

}  // namespace

void ShowPicture(engine::ui::Picture& picture, const PackageData& pack) {
    const std::string path = "SpecialTexture/" + pack.packageName;
    engine::Resources& resources = engine::Resources::Get();
    picture.texture =
        resources.Has<engine::Texture>(path) ? resources.Load<engine::Texture>(path) : nullptr;
}

// Goods come in the order of kGoods, and a count of zero or less is left out, so a pack without
// goods gives an empty string. With 500 coins and 2 batteries the text is the cash icon and 500,
// three spaces, then the coolant icon and 2.
std::string Contents(const PackageData& pack) {
    std::string text;
    for (const auto& [count, icon] : kGoods) {
        if (pack.*count <= 0) continue;
        if (!text.empty()) text += "   ";
        text += fmt::format("{}\u00a0{}", icon, pack.*count);  // A line breaks between goods only.
    }
    return text;
}

// A negative limitTime means no limit; zero still counts as one.
std::optional<engine::UtcTime> EndOf(const PackageData& pack) {
    if (pack.limitTime < 0) return std::nullopt;
    return PlayerDataManager::GetFirstStartGameTime(static_cast<float>(pack.limitTime));
}

// Without an end the label keeps the text it had, so the caller has to hide it.
void ShowTimeLeft(engine::ui::Label& label, const std::optional<engine::UtcTime>& end) {
    if (end) label.text = "[glyph=icon_clock] " + FormatCountdown(*end - UtcNow());
}

std::string Dollars(float price) {
    return fmt::format("${}", price);
}

// The name alone picks the product: one that contains "Newbie" asks for kNewbieProduct, and any
// other for kEliteProduct.
void BuyForMoney(const PackageData& pack) {
    const bool isNewbie = engine::Contains(pack.packageName, "Newbie");
    HostBridge::Purchase(isNewbie ? kNewbieProduct : kEliteProduct);
}

bool ShowWeapon(const PackageData& pack) {
    if (pack.weaponName.empty()) return false;
    const std::optional<Arguments> place = StorePlaceOf(pack.weaponName);
    if (!place) {
        Log::Error("The pack \"{}\" holds \"{}\", which is no gear", pack.packageName,
                   pack.weaponName);
        return false;
    }
    UIManager::Instance()->GoNext(menu::kStore, *place);
    return true;
}

}  // namespace kestrova::PackOffer
