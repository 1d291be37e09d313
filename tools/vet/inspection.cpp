/*
 * Starts the game on one tier and gathers what the checks find and what the log reports as errors
 * into one Report. The order matters: the listener comes before the engine so that it hears the
 * startup too, and the managers come before the checks that read their data.
 */
#include "vet/inspection.h"

#include "app/game.h"
#include "engine/platform/engine.h"
#include "engine/scene/template.h"

namespace vet {

Report Inspect(kestrova::PerformanceLevel tier,
               const std::vector<std::filesystem::path>& overlays) {
    Report report;
    const engine::Log::Listener listener(
        [&report](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) report.emplace_back(line);
        });

    // The tier is set through the memory size. The enumerator's value is the index, so the sizes
    // must stay in the order of PerformanceLevel.
    constexpr int kMemoryByTier[] = {256, 512, 1000, 4096};
    engine::EngineSettings settings;
    settings.system = {.systemMemoryMb = kMemoryByTier[static_cast<int>(tier)],
                       .graphicsMemoryMb = 0};
    settings.contentFolders.insert(settings.contentFolders.begin(), overlays.begin(),
                                   overlays.end());
    const engine::Engine runtime(settings);
    kestrova::SetUpGame();
    if (!engine::Instantiate("Managers")) return report;

    CheckRegions(report);
    CheckMissions(report);
    CheckSmallTables(report);

    // The lower tiers only take things away from these.
    if (tier == kestrova::PerformanceLevel::Hight) {
        for (const auto check :
             {CheckFiles, CheckAssetList, CheckSpecies, CheckGear, CheckTutorial})
            check(report);
    }
    return report;
}

}  // namespace vet
