/*
 * Starts an engine for one test and offers short ways to add files, build objects and pass time.
 * Errors gathered since the log was attached are checked in the destructor's body.
 */
#include "support/engine_test.h"

#include "engine/scene/tree_reader.h"

namespace support {
namespace {

engine::EngineSettings ForTests(engine::EngineSettings settings,
                                const std::filesystem::path& files) {
    settings.contentFolders.insert(settings.contentFolders.begin(), {files, FixtureFolder()});
    if (!settings.simulatedStart)
        settings.simulatedStart = engine::ParseUtc("2026-03-02T10:00:00Z");
    return settings;
}

}  // namespace

std::filesystem::path FixtureFolder() {
    return engine::ProgramFolder().parent_path() / "fixtures";
}

// Members are made in the order of their declaration: log first, to hear the engine start, then
// files, whose path the engine's settings need.
EngineTest::EngineTest(engine::EngineSettings settings)
    : runtime(ForTests(std::move(settings), files.Path())) {}

EngineTest::~EngineTest() {
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void EngineTest::AddFile(std::string_view name, std::string_view bytes) {
    ASSERT_TRUE(engine::WriteFile(files.Path() / name, bytes));
}

engine::SceneObject& EngineTest::Build(std::string_view yaml) {
    return engine::Scene::Get().Add(
        engine::TreeReader().Read(engine::DataNode::Parse(yaml, "test.yaml"), "Test"));
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime.Step(kFrameSeconds);
}

void EngineTest::RunSeconds(double realSeconds) {
    // Rounded, not cut off, so that 0.9 seconds is 54 frames even if the division lands just
    // below.
    RunFrames(static_cast<int>(std::lround(realSeconds / kFrameSeconds)));
}

}  // namespace support
