#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

struct LevelData;
struct WeaponData;

/// One figure by which the screens describe a piece of gear.
struct GearStat {
    enum class Form {
        /// A number, of which more is better.
        Amount,
        /// A fraction, shown as a percentage.
        Share,
        /// A fraction of which less is better, shown as the percentage that it leaves.
        Flaw,
        /// Seconds, of which fewer are better.
        Delay,
        /// The same, to two decimals and worked out from several fields.
        Reload,
    };

    /// The gear's figure without `unit`: "35", "2.5", "85%" or "2.40".
    std::string Text(const WeaponData& gear) const { return Text(read(gear)); }

    /// The same for a value in the terms of the tables.
    std::string Text(float value) const;

    /// What a mission asks of it, in the terms of the tables.
    std::optional<float> DemandOf(const LevelData& mission) const;

    std::string_view icon;
    std::string_view name;
    Form form = Form::Amount;

    /// Of an upgrade row, this is what the row adds.
    float (*read)(const WeaponData&) = nullptr;

    /// The part kind that improves it.
    int partKind = 0;

    /// Its bit among the needs of `LevelRequireManager`; 0 when no mission asks for it.
    int need = 0;
    std::string_view unit;
};

/// In the order in which they are shown: seven of a weapon, and two of goggles or a vehicle.
std::span<const GearStat> StatsOf(const WeaponData& gear);

/// Those of weapons, then of goggles, then of vehicles.
std::span<const GearStat> AllGearStats();

/// The one that is listed with a part kind; null for a kind that no gear has.
const GearStat* StatOfPart(int kind);

/// Seconds to fill an empty magazine.
float ReloadSeconds(const WeaponData& weapon);

/// `text` in black, or else in red, for a label on paper.
std::string MarkedStatText(std::string_view text, bool fallsShort);

/// Shows one `GearStat`. Only the mark may be null.
class GearStatView final : public Component {
public:
    static void Describe(Description<GearStatView>& type);

    void Show(const GearStat& stat, std::string value, bool isMarked = false);
    void Hide() { Object().SetActive(false); }

    Ref<engine::ui::Sprite> ItemIconSprite;
    Ref<engine::ui::Label> ItemNameLabel;
    Ref<engine::ui::Label> ItemCurrentLabel;
    Ref<SceneObject> ItemRequireFlagObject;
};

}  // namespace kestrova
