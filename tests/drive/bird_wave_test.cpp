#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "animals/animal.h"
#include "content/data/data_manager.h"
#include "drive/driver.h"
#include "drive/quarry.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "forge/core/color.h"
#include "hunter/show_case.h"

namespace drive {
namespace {

using kestrova::Animal;

/// Enters each bird mission in turn, with the hunter not yet turned, hands it to `visit` and
/// leaves it again.
void ForEachBirdMission(
    const std::function<void(Interpreter&, const kestrova::LevelData&)>& visit) {
    Driver driver({});
    std::istringstream launch(std::string(kPastTheTutorial) + "start\nuntil scene Main\n");
    driver.interpreter.Run(launch, "(launch)");
    Interpreter& script = driver.interpreter;
    for (const kestrova::LevelData& mission : kestrova::DataManager::GetLevelDataList()) {
        if (mission.animType != kestrova::AnimalData::AnimalType::Bird) continue;
        script.RunLine("mission " + mission.LevelName);
        visit(script, mission);
        for (const char* leave :
             {"tap PauseButton", "tap ExitButton_bk", "until screen UIMainMission"})
            script.RunLine(leave);
    }
}

// Birds take off from where the wave's arrivals come in, so a site whose entries lie out of view
// opens its bird waves on an empty sky. The hunter has not turned yet.
TEST(BirdWaves, TheFirstBirdsAreInViewWithinASecondAndAHalf) {
    int waves = 0;
    ForEachBirdMission([&](Interpreter& script, const kestrova::LevelData& mission) {
        ++waves;
        script.RunLine("wait 1.5");
        EXPECT_GT(CountInView(), 0) << mission.LevelName << " on " << mission.layoutName;
    });
    EXPECT_GT(waves, 0);
}

void Show(Animal& bird, bool isShown) {
    for (auto* renderer : bird.Object().GetComponentsInChildren<engine::Renderer>())
        renderer->SetEnabled(isShown);
}

float Lightness(const engine::Pixel& pixel) {
    return forge::Luminance(engine::Vec3(pixel.r, pixel.g, pixel.b));
}

/// How far the pixels that a bird changes differ in lightness, from 0 to 255 on average, from
/// what they show with it hidden; nothing when it changes none. `bare` has every bird hidden.
std::optional<float> StandOut(Animal& bird, const engine::Image& bare) {
    Show(bird, true);
    const engine::Image drawn = engine::Graphics::Get().Capture();
    Show(bird, false);
    float sum = 0;
    int changed = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            if (drawn.At(x, y) == bare.At(x, y)) continue;
            sum += std::abs(Lightness(drawn.At(x, y)) - Lightness(bare.At(x, y)));
            ++changed;
        }
    }
    if (changed == 0) return std::nullopt;
    return sum / static_cast<float>(changed);
}

// By night the birds cross the dark tree line as often as the sky, and one lit only from above
// melts into the trees. Half of them must stand out by a fifth of the scale from what they hide.
TEST(BirdWaves, NightBirdsStandOutFromWhatTheyFlyAcross) {
    constexpr float kReadable = 50;
    constexpr int kLooks = 4;
    int nights = 0;
    ForEachBirdMission([&](Interpreter& script, const kestrova::LevelData& mission) {
        if (!kestrova::ShowCaseNight::IsNight()) return;
        ++nights;
        std::vector<float> standOuts;
        for (int look = 0; look < kLooks; ++look) {
            script.RunLine("wait 2.5");
            std::vector<Animal*> birds;
            for (Animal* animal : Animal::ALL()) {
                if (animal->IsALive && animal->IsBird()) birds.push_back(animal);
            }
            for (Animal* bird : birds) Show(*bird, false);
            const engine::Image bare = engine::Graphics::Get().Capture();
            for (Animal* bird : birds) {
                if (const auto standOut = StandOut(*bird, bare)) standOuts.push_back(*standOut);
            }
            for (Animal* bird : birds) Show(*bird, true);
        }
        ASSERT_FALSE(standOuts.empty()) << mission.LevelName;
        const auto middle = standOuts.begin() + std::ssize(standOuts) / 2;
        std::nth_element(standOuts.begin(), middle, standOuts.end());
        EXPECT_GE(*middle, kReadable) << mission.LevelName << " on " << mission.layoutName;
    });
    EXPECT_GT(nights, 0);
}

}  // namespace
}  // namespace drive
