/*
 * Starts the whole game inside a test and clears its scene again afterwards. The tier asked for is
 * turned into an amount of memory, from which the game works out its own tier.
 */
#include "game_support/game_test.h"

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/scene/template.h"

namespace support {
namespace {

engine::EngineSettings SettingsFor(kestrova::PerformanceLevel tier,
                                   const std::filesystem::path& save) {
    // Indexed by the tier's number, from the lowest to the highest, so the order must match the
    // enum.
    constexpr int kMemoryByTier[] = {256, 512, 1000, 4096};
    engine::EngineSettings settings;
    settings.system = {.systemMemoryMb = kMemoryByTier[static_cast<int>(tier)],
                       .graphicsMemoryMb = 0,
                       .dataFolder = save};
    return settings;
}

}  // namespace

// The save folder is a base class listed before the engine's, so its path exists when the settings
// are made.
GameTest::GameTest(kestrova::PerformanceLevel tier) : EngineTest(SettingsFor(tier, save.Path())) {
    kestrova::SetUpGame();
}

GameTest::~GameTest() {
    engine::Scene::Get().DestroyAll();
}

void GameTest::RunUntil(const std::function<bool()>& holds) {
    // The condition is tested before each frame, so no frame runs if it already holds.
    for (int frame = 0; frame < 30'000 && !holds(); ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(holds());
}

void GameTest::Launch() {
    ASSERT_TRUE(engine::Instantiate("Managers"));
    RunFrames();
}

void GameTest::SetTable(std::string_view name, std::string_view text) {
    AddFile(fmt::format("Data/{}.csv", name), text);
}

}  // namespace support
