/*
 * Runs whole forges in a temporary folder on tiny recipes, and checks what gets written, made
 * again, removed or reported. The fixture writes two rock recipes, and each call of Run plans them
 * afresh through AddJobs with the options and source string of that moment. Tests change those
 * between runs, so the order of runs counts: each starts from the files the one before it left
 * behind. The last test is apart from this and adds up the sizes of the forged files next to the
 * program.
 */
#include "forge/core/forge.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "forge/core/noise.h"
#include "forge/core/sdf.h"
#include "support/log_capture.h"

namespace forge {
namespace {

namespace fs = std::filesystem;
using testing::Contains, testing::HasSubstr;

void MakeRock(Job& job, const std::string& name) {
    // The name "resource" decides the output file and falls back to the recipe's own name, so two
    // recipes can end up claiming the same file.
    const DataNode recipe = job.Recipe(name + ".yaml");
    const auto radius = recipe["radius"].As<float>();
    const auto field = [&](Vec3 point) {
        return sdf::Sphere(point, Vec3(0), radius) + noise::Value(point * 3.0f) * 0.1f;
    };
    Model model;
    model.AddPart(name, {{sdf::Surface(field, Bounds::Around(Vec3(0), Vec3(5)), 0.2f)}});
    job.Write(recipe.Get("resource", name), model);
}

/// A strand with a job for each recipe, and a later one that depends on the rock "big".
class ForgeTest : public testing::Test {
protected:
    ForgeTest() {
        WriteRecipe("big", "radius: 2");
        WriteRecipe("small", "radius: 1");
    }

    static void AddJobs(Plan& plan) {
        for (const std::string& name : plan.List(".")) {
            // The name is captured by value, because the job must not depend on the loop's
            // variable still being there when it runs.
            plan.Add(name, [name](Job& job) { MakeRock(job, name); });
        }
        // The poster never reads the rock, so the declared dependency alone makes it run again
        // when "big" comes out different.
        plan.AddLater("poster", {"rocks/big"}, [](Job& job) { job.Write("poster", Image(1, 1)); });
    }

    void WriteRecipe(const std::string& name, std::string_view text) const {
        engine::WriteFile(options.recipeFolder / "rocks" / (name + ".yaml"), text);
    }
    Outcome Run() const { return Forge({{"rocks", source, AddJobs}}, options); }
    bool Has(const std::string& file) const { return fs::exists(options.outputFolder / file); }

    support::LogCapture log;
    engine::TemporaryFolder folder;
    // Must be declared after the folder, whose path its initializer reads.
    Options options{folder.Path() / "recipes", folder.Path() / "forged", {}, {}, 4};
    std::string source = "first";
};

TEST_F(ForgeTest, OutputDoesNotDependOnTheNumberOfThreads) {
    Run();
    const auto threaded = engine::ReadFile(options.outputFolder / "big.glb");
    options.outputFolder = folder.Path() / "serial";
    options.threadCount = 1;
    Run();
    // Two missing files would also compare equal, so the first must be there.
    ASSERT_TRUE(threaded);
    EXPECT_EQ(engine::ReadFile(options.outputFolder / "big.glb"), threaded);
}

TEST_F(ForgeTest, RedoesOnlyWhatChanged) {
    // Both rocks and the poster.
    EXPECT_EQ(Run().made, 3);
    // The copy must count as up to date, so the decision may not depend on where the output folder
    // lies.
    fs::copy(options.outputFolder, folder.Path() / "copy");
    options.outputFolder = folder.Path() / "copy";
    EXPECT_EQ(Run().made, 0);

    WriteRecipe("small", "radius: 0.5");
    EXPECT_EQ(Run().made, 1);
    WriteRecipe("big", "radius: 1.5");
    EXPECT_EQ(Run().made, 2) << "the poster shows it";
    // The recipe's text differs, so the rock is made again, but its bytes do not, so the poster
    // stays: one job instead of two.
    WriteRecipe("big", "radius: 1.5  # As before.");
    EXPECT_EQ(Run().made, 1) << "the rock came out the same";
    // A damaged output is made again although its recipe did not change.
    engine::WriteFile(options.outputFolder / "small.glb", "damaged");
    EXPECT_EQ(Run().made, 1);
    source = "second";
    EXPECT_EQ(Run().made, 3);
}

TEST_F(ForgeTest, RemovesItsOwnStaleFilesAndNoOthers) {
    Run();
    engine::WriteFile(options.outputFolder / "notes.txt", "mine");
    fs::remove(options.recipeFolder / "rocks/small.yaml");
    // Now "small.glb" has no recipe and "big.glb" no job that writes it, while "notes.txt" never
    // came from a job.
    WriteRecipe("big", "{radius: 2, resource: boulder}");
    Run();
    EXPECT_FALSE(Has("small.glb") || Has("big.glb"));
    EXPECT_TRUE(Has("boulder.glb") && Has("notes.txt"));
}

TEST_F(ForgeTest, OnlyRunsWhatIsNamedAndWhatThatNeeds) {
    options.only = {"*/post"};
    // The poster, and "big" because the poster depends on it.
    EXPECT_EQ(Run().made, 2);
    EXPECT_TRUE(Has("poster.png") && Has("big.glb") && !Has("small.glb"));
    // A name that matches no job is a fault, not an empty run.
    options.only = {"trees"};
    EXPECT_EQ(Run().faults, 1);
}

TEST_F(ForgeTest, ABadRecipeFailsWithItsPlaceUntilItIsMended) {
    WriteRecipe("small", "# A pebble.\nradius: tiny");
    EXPECT_EQ(Run().faults, 1);
    EXPECT_THAT(log.lines, Contains(HasSubstr("rocks/small.yaml:2")));
    EXPECT_TRUE(Has("big.glb"));
    // An unchanged bad recipe must fail again: a failed job may not be remembered as done.
    EXPECT_EQ(Run().faults, 1);

    WriteRecipe("small", "{radius: 1, resource: big}");
    EXPECT_EQ(Run().faults, 1);
    EXPECT_THAT(log.lines, Contains(HasSubstr("big.glb is also written by")));
}

/// What the build forged is shipped, so it has a ceiling.
TEST(ForgedContent, StaysUnderItsBudget) {
    constexpr std::uintmax_t kMostBytes = 150'000'000;
    std::uintmax_t bytes = 0;
    // The iterator throws if this folder does not exist, so a missing build fails the test instead
    // of passing with 0 bytes.
    const fs::path forged = engine::ProgramFolder().parent_path() / "share/kestrova/forged";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(forged)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    EXPECT_LE(bytes, kMostBytes);
}

}  // namespace
}  // namespace forge
