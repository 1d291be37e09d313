#pragma once

#include <array>
#include <string>

#include "content/data/level_data.h"
#include "engine/ui/label.h"

namespace kestrova {

/// A developer's panel that steps the mission progress of the first two regions. Its buttons are
/// bound to the described methods. Any label may be null.
class DebugControl final : public Component {
public:
    static void Describe(Description<DebugControl>& type);

    void OnStart() override;

    void ClickLeft1() { Step(regionName1, -1); }
    void ClickRight1() { Step(regionName1, 1); }
    void ClickLeft2() { Step(regionName2, -1); }
    void ClickRight2() { Step(regionName2, 1); }
    void changeMode();

    /// Switches random and special missions between chance and the order of the table.
    void ClickRandom();
    void unlockNewSence();

    /// Deletes every download.
    void Delete();

    /// The two regions' next missions; the mode; the order of random missions; the device.
    Ref<engine::ui::Label> label1;
    Ref<engine::ui::Label> label2;
    Ref<engine::ui::Label> label11;
    Ref<engine::ui::Label> label3;
    Ref<engine::ui::Label> debugTestPerformanceLevelLabel;

private:
    using MissionMode = LevelData::MissionMode;

    static constexpr std::array modeName{MissionMode::LevelMode, MissionMode::RandomMode,
                                         MissionMode::SpecialMode, MissionMode::ChallengeMode};

    std::string KeyOf(const std::string& region) const;
    void Step(const std::string& region, int by);
    void Initlevel();
    void ShowInfo();

    std::size_t index = 0;
    std::string regionName1;
    std::string regionName2;
};

}  // namespace kestrova
