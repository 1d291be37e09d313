/*
 * Checks how long loaded resources live and where they may come from. Files are written first,
 * then loaded through the shared `Resources` by a path without its extension, and a pointer that
 * the test holds decides whether an unload may drop the content.
 */
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ResourcesTest = support::EngineTest;

TEST_F(ResourcesTest, UnloadingNeverHarmsWhatIsHeld) {
    AddFile("Data/a.csv", "one");
    Resources& resources = Resources::Get();
    auto held = resources.Load<TextResource>("Data/a");
    AddFile("Data/a.csv", "two");

    // Neither call may drop the text while `held` points to it, so the next load gives the same
    // pointer and not the newer "two".
    resources.Unload(*held);
    resources.UnloadUnused();
    EXPECT_EQ(resources.Load<TextResource>("Data/a"), held);

    held.reset();
    resources.UnloadUnused();
    EXPECT_EQ(resources.Load<TextResource>("Data/a")->text, "two");
}

TEST_F(ResourcesTest, LoadsAreTypeTestedAndStayInsideTheContent) {
    AddFile("Data/a.csv", "one");
    EXPECT_FALSE(Resources::Get().Load<Template>("Data/a"));
    EXPECT_FALSE(Resources::Get().Load<TextResource>("Data/../Data/a"));
    EXPECT_FALSE(Resources::Get().Load<TextResource>((files.Path() / "Data/a").string()));
}

TEST_F(ResourcesTest, ABundleServesWhileItIsMounted) {
    // The explicit length 3 keeps the zero byte in the text, which would otherwise end after "a".
    const Bundle::Member members[] = {{"Gear/gun.yaml", "tag: Gun"}, {"note.txt", {"a\0b", 3}}};
    const std::string bytes = Bundle::Pack(members);
    const auto bundle = std::make_shared<Bundle>(bytes, "gun");

    Resources::Get().Mount(bundle);
    EXPECT_EQ(Instantiate(bundle->PathOf("gun"))->tag, "Gun");
    const auto note = Resources::Get().Load<TextResource>("note");
    Resources::Get().Unmount(*bundle);
    EXPECT_EQ(note->text.size(), 3u);
    EXPECT_FALSE(Resources::Get().Load<TextResource>("note"));

    // Tries each cut, from no bytes at all to one byte short of the whole.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(Bundle(bytes.substr(0, length), "cut"), DataError) << length;
    }
}

}  // namespace
}  // namespace engine
