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
    const auto spoil = [&](const std::string& file, std::string_view from, std::string_view to) {
        const engine::Resources shipped(engine::ShippedContentFolders());
        engine::WriteFile(overlay.Path() / file,
                          engine::ReplaceAll(shipped.Read(file)->bytes, from, to));
    };
    spoil("Data/MainFile.csv", "Weapons/rifle_larchmoor", "Lost/rifle_larchmoor");
    spoil("Layouts/forest_lake.yaml", "InOutState", "SmoothState");
    spoil("Data/LevelData.csv", "bounsValue", "unread");

    EXPECT_THAT(
        Inspect(kestrova::PerformanceLevel::Hight, {overlay.Path()}),
        IsSupersetOf(
            {HasSubstr("MainFile, Lost/rifle_larchmoor.yaml: its file must exist"),
             HasSubstr(": it must reach an exit"),
             HasSubstr(
                 "LevelData, A_Level_2: the first mission's reward must pay for that upgrade")}));
}

}  // namespace
}  // namespace vet
