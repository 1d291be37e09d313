/*
 * Answers which gear is owned and which piece fills each of four slots, all from stored values.
 * Ownership and upgrades sit in a state word kept under the gear's own name. The slot getters
 * check the stored name against the weapon table on each read and fall back to a default, while
 * the setters store what they are given. OwnGearInUse then makes sure that whatever a slot
 * resolves to is also owned.
 */
#include "profile/owned_gear.h"

#include "content/data/data_manager.h"
#include "profile/stored_value.h"

namespace kestrova {
namespace {

using WeaponType = WeaponData::WeaponType;

// The second text is both the fallback and the model for what the slot accepts, as Fits compares
// against it. It must be in the weapon table, or no stored name would fit.
const StoredText kWeapon{"current_use_weapon_", "AR_1_A"};
const StoredText kTruck{"current_use_truck", "ORV_1"};
const StoredText kBoat{"current_use_boat", "ORV_2"};
const StoredText kVision{"current_use_vision", "TVG_1"};
const StoredInt kHasOwnedRifle{"buy_rifle_first"};

std::optional<WeaponType> TypeOfGear(std::string_view name) {
    const WeaponTableData* table = DataManager::GetWeaponTableData(name);
    return table ? std::optional(table->BaseData().weaponType) : std::nullopt;
}

/// The slot that gear of this type goes in, with both vehicles taken as one.
std::optional<WeaponType> SlotOf(std::string_view name) {
    // An unknown name stays empty, and TVG and ORV keep their type. All the rest become AnyWeapon,
    // so a Rifle fits the weapon slot whatever the type of its default.
    const std::optional<WeaponType> type = TypeOfGear(name);
    return !type || type == WeaponType::TVG || type == WeaponType::ORV ? type
                                                                       : WeaponType::AnyWeapon;
}

bool Fits(const StoredText& slot) {
    // The first test is needed because two empty results compare equal, which would let an unknown
    // name match an unknown default.
    return SlotOf(slot.Get()) && SlotOf(slot.Get()) == SlotOf(slot.absent);
}

std::string InUse(const StoredText& slot) {
    return Fits(slot) ? slot.Get() : slot.absent;
}

}  // namespace

std::int64_t OwnedGear::GetWeaponState(std::string_view name) {
    return StoredText{std::string(name)}.GetNumber().value_or(0);
}

void OwnedGear::SaveWeaponState(std::string_view name, std::int64_t state) {
    StoredText{std::string(name)}.SetNumber(state);
    // Only the bare word 1, which GrantGear writes, sets the rifle flag; saving a word with
    // upgrades does not.
    if (state == 1 && TypeOfGear(name) == WeaponType::Rifle) SetBuyRifle();
}

void OwnedGear::GrantGear(std::string_view name) {
    if (!OwnsGear(name)) SaveWeaponState(name, 1);
}

void OwnedGear::OwnGearInUse() {
    for (const StoredText* slot : {&kWeapon, &kTruck, &kBoat, &kVision}) {
        const std::string name = InUse(*slot);
        // The save is not corrected here, so the warning returns on each call until a setter
        // replaces the name.
        if (name != slot->Get()) {
            Log::Warning("The save's {} is \"{}\", which is no such gear; using {}", slot->key,
                         slot->Get(), name);
        }
        GrantGear(name);
    }
}

bool OwnedGear::GetBuyRifle() {
    return kHasOwnedRifle.IsOn();
}

void OwnedGear::SetBuyRifle() {
    kHasOwnedRifle.SetOn();
}

std::string OwnedGear::GetCurrentUseWeapon() {
    return InUse(kWeapon);
}

std::string OwnedGear::GetCurrentUseTruck() {
    return InUse(kTruck);
}

std::string OwnedGear::GetCurrentUseBoat() {
    return InUse(kBoat);
}

std::string OwnedGear::GetCurrentUseVision() {
    return InUse(kVision);
}

void OwnedGear::SetCurrentUseWeapon(std::string_view name) {
    // Stored unchecked, as in the other slots: a name that does not fit is kept, but reads back as
    // the default.
    kWeapon.Set(name);
}

void OwnedGear::SetCurrentUseTruck(std::string_view name) {
    kTruck.Set(name);
}

void OwnedGear::SetCurrentUseBoat(std::string_view name) {
    kBoat.Set(name);
}

void OwnedGear::SetCurrentUseVision(std::string_view name) {
    kVision.Set(name);
}

std::string OwnedGear::GetDefaultWeapon() {
    return kWeapon.absent;
}

void OwnedGear::SetDefaultUseWeapon() {
    kWeapon.Set(kWeapon.absent);
}

void OwnedGear::SetDefaultUseVision() {
    kVision.Set(kVision.absent);
}

void OwnedGear::InitPerformanceParm() {
    constexpr int kModelsByTier[] = {1, 2, 5, 9};
    // The tier is used directly as an index, so tier value 2 gives 5 models. A new tier needs its
    // own entry, or this reads past the end. Until this has run, the count is 0.
    WeaponFactroyPoolMaxCount = kModelsByTier[static_cast<int>(DeviceTier())];
}

}  // namespace kestrova
