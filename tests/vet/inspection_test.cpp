/*
 * Spoils shipped content in known ways and checks that the inspection reports each breach. The
 * changed copies go to a temporary folder that is searched first, so the shipped files stay as
 * they are.
 */
#include "vet/inspection.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/resources/resources.h"

namespace vet {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(Inspection, NamesTheFileRowAndRuleOfEachBreach) {
    const engine::TemporaryFolder overlay;
    // Each spoils the file as the one before left it.
    const auto spoil = [&](const std::string& file, std::string_view from, std::string_view to) {
        std::vector<std::filesystem::path> folders = engine::ShippedContentFolders();
        folders.insert(folders.begin(), overlay.Path());
        const std::string bytes = engine::Resources(folders).Read(file)->bytes;
        engine::WriteFile(overlay.Path() / file, engine::ReplaceAll(bytes, from, to));
    };
    spoil("Data/MainFile.csv", "Weapons/rifle_larchmoor", "Lost/rifle_larchmoor");
    spoil("Layouts/forest_lake.yaml", "InOutState", "SmoothState");
    // With the heading renamed, the reward is no longer found, which the A_Level_2 breach reports.
    spoil("Data/LevelData.csv", "bounsValue", "unread");
    // Empties the last two cells, AssaultRifles and 110, but keeps their commas so that the
    // columns stay in place. Humbler weapons then meet the demands of M_Random_3.
    spoil("Data/LevelData.csv", "Wolf,1,,2,2,forest_mixed,2,120,,,,,AssaultRifles,110",
          "Wolf,1,,2,2,forest_mixed,2,120,,,,,,");

    // A superset, as one change may break further rules.
    EXPECT_THAT(
        Inspect(kestrova::PerformanceLevel::Hight, {overlay.Path()}),
        IsSupersetOf(
            {HasSubstr("MainFile, Lost/rifle_larchmoor.yaml: its file must exist"),
             HasSubstr(": it must reach an exit"),
             HasSubstr(
                 "LevelData, A_Level_2: the first mission's reward must pay for that upgrade"),
             HasSubstr("LevelData, M_Random_3: the humblest weapon that meets its demands must "
                       "kill a Wolf in 3 vital shots")}));
}

}  // namespace
}  // namespace vet
