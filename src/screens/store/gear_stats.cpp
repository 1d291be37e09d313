/*
 * Holds one table of the figures that describe gear, and cuts from it the run that belongs to a
 * weapon, goggles or a vehicle. Each entry carries the function that reads its value, the form in
 * which it is written and the need bit that ties it to a mission's demand. Readers, demands and
 * formatting all work on raw table values, so a gear's figure and a mission's demand can go
 * through the same `Text`.
 */
#include "screens/store/gear_stats.h"

#include <array>
#include <cmath>

#include "content/data/level_data.h"
#include "content/data/weapon_data.h"
#include "missions/level_require_manager.h"

namespace kestrova {
namespace {

using Form = GearStat::Form;
using Need = LevelRequireManager;

// Taking the field as a template argument makes each instance a plain function, which fits the
// `read` pointer, and turns integer fields into floats.
template <auto kField>
float Read(const WeaponData& gear) {
    return static_cast<float>(gear.*kField);
}

// After the first, they stand in the order of the part kinds.
constexpr std::array<GearStat, 11> kStats{{
    {"UI_infoicon_damage_max", "Max Damage", Form::Amount, Read<&WeaponData::maxDamage>, 0, 0, ""},
    {"UI_infoicon_damage", "Damage", Form::Amount, Read<&WeaponData::damage>, 0, Need::kDamage, ""},
    {"UI_infoicon_stability", "Stability", Form::Flaw, Read<&WeaponData::Shake>, 1,
     Need::kStability, ""},
    {"UI_infoicon_zoom", "Zoom", Form::Amount, Read<&WeaponData::maxPower>, 2, Need::kZoom, ""},
    {"UI_infoicon_magzinesize", "Magazine", Form::Amount, Read<&WeaponData::magazineCapacity>, 3,
     Need::kMagazine, ""},
    {"UI_infoicon_reloadtime", "Reload Time", Form::Reload, ReloadSeconds, 4, 0, "s"},
    {"UI_infoicon_damagearea", "Quality", Form::Share, Read<&WeaponData::Quality>, 5, 0, ""},
    {"UI_infoicon_Thermaltime", "Duration", Form::Amount, Read<&WeaponData::batteryLife>, 6,
     Need::kBattery, "s"},
    {"UI_infoicon_takeon", "Activate Speed", Form::Delay, Read<&WeaponData::PutOnTime>, 7, 0, "s"},
    {"UI_infoicon_carbalence", "Damper", Form::Flaw, Read<&WeaponData::shock>, 8, Need::kDamper,
     ""},
    {"UI_infoicon_carsmooth", "Spring", Form::Flaw, Read<&WeaponData::frequency>, 9, Need::kSpring,
     ""},
}};
// Entries 0 to 6 are for weapons, 7 and 8 for goggles, 9 and 10 for vehicles. Adding or moving an
// entry means changing these bounds and keeping `partKind` at index minus one, which `StatOfPart`
// relies on.
constexpr std::size_t kFirstGogglesStat = 7;
constexpr std::size_t kFirstVehicleStat = 9;

std::string Percent(float fraction) {
    return fmt::format("{}%", std::lround(fraction * 100));
}

}  // namespace

// A share of 0.85 gives "85%", and so does a flaw of 0.15, because a flaw is turned round first.
// The percent sign is part of the text, which is why those entries have an empty `unit`.
std::string GearStat::Text(float value) const {
    if (form == Form::Share) return Percent(value);
    if (form == Form::Flaw) return Percent(1 - value);
    if (form == Form::Reload) return fmt::format("{:.2f}", value);

    // Six digits, which leave out the noise of summed upgrades.
    return fmt::format("{:g}", value);
}

// A demand that is made comes back even when its value is 0; only an absent one is empty.
std::optional<float> GearStat::DemandOf(const LevelData& mission) const {
    const auto demand = [](bool isMade, float value) {
        return isMade ? std::optional(value) : std::nullopt;
    };
    switch (need) {
        case 0: return std::nullopt;
        case Need::kDamage:
            return demand(!mission.requireTypeOne.empty(), mission.requireTypeOneValue);
        case Need::kStability:
            return demand(!mission.requireTypeTwo.empty(), mission.requireTypeTwoValue);
        case Need::kZoom:
            // Zoom and magazine share the third requirement, so it counts as zoom only when it
            // isn't a magazine demand. Battery, damper and spring share the fourth value in the
            // same way, each behind its own test.
            return demand(!mission.requireTypeThird.empty() && !mission.isMagazineRequire(),
                          mission.requireTypeThirdValue);
        case Need::kMagazine:
            return demand(mission.isMagazineRequire(), mission.requireTypeThirdValue);
        case Need::kBattery:
            return demand(mission.isInfraredRequire(), mission.requireTypeFourValue);
        case Need::kDamper:
            return demand(mission.isTruckDamperRequire(), mission.requireTypeFourValue);
        default: return demand(mission.isTruckSpringRequire(), mission.requireTypeFourValue);
    }
}

std::span<const GearStat> StatsOf(const WeaponData& gear) {
    const std::span<const GearStat> all = kStats;
    if (gear.weaponType == WeaponData::WeaponType::ORV) return all.subspan(kFirstVehicleStat);
    if (gear.weaponType != WeaponData::WeaponType::TVG) return all.first(kFirstGogglesStat);
    // The first nine entries less the first seven leave 7 and 8.
    return all.first(kFirstVehicleStat).subspan(kFirstGogglesStat);
}

std::span<const GearStat> AllGearStats() {
    return kStats;
}

const GearStat* StatOfPart(int kind) {
    // The shift by one skips "Max Damage", so kind 0 gives "Damage" and kind 9 "Spring"; -1 and 10
    // give null.
    return kind >= 0 && kind + 1 < std::ssize(kStats) ? &kStats[kind + 1] : nullptr;
}

// An external magazine takes one loop whatever its capacity; other types take one loop per round
// between a start and an end. With 0.5 s each for start and end, five loops of 0.4 s, 0.6 s to
// rechamber and a speed of 1.5, that is 3.6 / 1.5 = 2.4 s. A speed of zero or less gives 0 instead
// of a division.
float ReloadSeconds(const WeaponData& weapon) {
    if (weapon.loadSpeed <= 0) return 0;
    const float loading =
        weapon.magazinType == WeaponData::MagazineType::External
            ? weapon.loadLoopTime
            : weapon.loadStartTime + weapon.loadEndTime +
                  weapon.loadLoopTime * static_cast<float>(weapon.magazineCapacity);
    return (loading + weapon.rechamberTime) / weapon.loadSpeed;
}

std::string MarkedStatText(std::string_view text, bool fallsShort) {
    return fmt::format("[{}]{}[-]", fallsShort ? "ff0000" : "000000", text);
}

void GearStatView::Describe(Description<GearStatView>& type) {
    type.Field("ItemIconSprite", &GearStatView::ItemIconSprite)
        .Field("ItemNameLabel", &GearStatView::ItemNameLabel)
        .Field("ItemCurrentLabel", &GearStatView::ItemCurrentLabel)
        .Field("ItemRequireFlagObject", &GearStatView::ItemRequireFlagObject);
}

// Switches the object back on, which undoes `Hide`. The value is shown as passed, so the caller
// adds any unit or colour.
void GearStatView::Show(const GearStat& stat, std::string value, bool isMarked) {
    Object().SetActive(true);
    ItemIconSprite->sprite = stat.icon;
    ItemNameLabel->text = stat.name;
    ItemCurrentLabel->text = std::move(value);
    if (ItemRequireFlagObject) ItemRequireFlagObject->SetActive(isMarked);
}

}  // namespace kestrova
