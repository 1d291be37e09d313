/*
 * Builds the bench's part names and stat texts, with colour codes embedded for the labels. A gain
 * is put together from the current value and the next row's step, and the sign and wording depend
 * on the stat's form.
 */
#include "screens/store/upgrade_texts.h"

#include <array>
#include <cmath>

#include "content/data/weapon_data.h"

namespace kestrova {
namespace {

using Form = GearStat::Form;

// Indexed by part kind, so the order has to match the kinds.
constexpr std::array kPartNames{"Damage",  "Stability", "Zoom",           "Capacity", "Reload Time",
                                "Quality", "Duration",  "Activate Speed", "Damper",   "Spring"};
constexpr float kLeastReloadChange = 0.001f;

/// Empty when the row does not improve the stat.
std::string Gain(const GearStat& stat, const WeaponData& next) {
    const float step = stat.read(next);
    if (stat.form == Form::Flaw) return step < 0 ? "+" + stat.Text(1 + step) : "";
    // A delay improves by falling: a step of -0.2 goes to Text as 0.2, with the minus put in
    // front.
    if (stat.form == Form::Delay) return step < 0 ? "-" + stat.Text(-step) + "s" : "";
    return step > 0 ? "+" + stat.Text(step) : "";
}

/// A quicker action shortens the reload, and more rounds that go in one by one lengthen it.
std::string ReloadText(const GearStat& stat, const WeaponData& gear, const WeaponData& next) {
    // Both changes go into one copy before the times are compared, since a faster action and a
    // larger magazine can offset each other.
    WeaponData upgraded = gear;
    upgraded.loadSpeed += next.loadSpeed;
    upgraded.magazineCapacity += next.magazineCapacity;
    const float change = ReloadSeconds(upgraded) - ReloadSeconds(gear);
    // Too small a change shows the plain value. A drop from 2.5 to 2.2 seconds appends "-0.30s".
    if (std::abs(change) <= kLeastReloadChange) return BenchValueText(stat, gear);
    return fmt::format("{}S[65ea37]{:+.2f}s[-]", stat.Text(gear), change);
}

}  // namespace

std::string_view PartName(int kind) {
    // Kinds out of range, such as the -1 of an empty selection, give an empty name.
    return kind >= 0 && kind < std::ssize(kPartNames) ? kPartNames[kind] : "";
}

std::string BenchValueText(const GearStat& stat, const WeaponData& gear) {
    return stat.Text(gear) + std::string(stat.form == Form::Amount ? "" : stat.unit);
}

std::string BenchGainText(const GearStat& stat, const WeaponData& gear, const WeaponData* next,
                          bool fallsShort) {
    if (next && stat.form == Form::Reload) return ReloadText(stat, gear, *next);

    std::string text = BenchValueText(stat, gear);
    if (fallsShort) text = MarkedStatText(text, true);
    const std::string gain = next ? Gain(stat, *next) : "";
    return gain.empty() ? text : fmt::format("{}[65ea37]{}[-]", text, gain);
}

std::string BenchTargetText(const GearStat& stat, const LevelData* mission) {
    const std::optional<float> demand = mission ? stat.DemandOf(*mission) : std::nullopt;
    // The empty text for no mission or no demand is also what makes the bench hide the target.
    return demand ? fmt::format("[ffd200]{}[-]", stat.Text(*demand)) : "";
}

}  // namespace kestrova
