/*
 * Checks how a clip player moves an object's children, drives component fields and fires events as
 * clips start, blend, wrap and end. The fixture builds a small animal from YAML and keeps
 * references to its children's positions, which show what each frame wrote. A test starts a clip,
 * sets time, speed or wrap on the clip's state, runs frames and reads the pose. A state outlasts
 * one playback, so tests that go through several cases set those values again each time.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kClose = 1e-3f;

class Lamp final : public Component {
public:
    // Clips reach the component through these names: a track keys Lamp.glow, and an event calls
    // Note.
    static void Describe(Description<Lamp>& type) {
        type.Field("glow", &Lamp::glow).Method("Note", &Lamp::Note);
    }
    void Note(const std::string& text) { notes += text; }

    float glow = 0;
    std::string notes;
};

class ClipPlayerTest : public support::EngineTest {
protected:
    ClipState& Add(const std::string& name, std::string_view tracks) {
        // Doubled braces are literal in a format string, so the result reads {name: Run, tracks:
        // {...}}.
        const std::string yaml = fmt::format("{{name: {}, tracks: {}}}", name, tracks);
        return player.AddClip(AnimationClip::FromData(DataNode::Parse(yaml, "clip")));
    }

    // Members are initialised in the order declared, so the animal must stay ahead of the
    // references taken from it. Leg rests at the origin and Tail at y = 2. Walk takes Leg from x =
    // 0 to 10 in one second, while Sit has a single key that puts it at -4.
    SceneObject& animal = Build(R"(
        ClipPlayer:
          clips:
            - {name: Walk, tracks: {Leg: {position: [[0, 0], [1, [10, 0, 0]]]}}}
            - {name: Sit, wrap: Hold, tracks: {Leg: {position: [[1, [-4, 0, 0]]]}}}
        children: [{name: Leg}, {name: Tail, position: [0, 2, 0]}])");
    ClipPlayer& player = *animal.GetComponent<ClipPlayer>();
    ClipState& walk = *player.Find("Walk");
    Lamp& lamp = animal.AddComponent<Lamp>();
    const Vec3& leg = animal.Child(0).LocalPosition();
    const Vec3& tail = animal.Child(1).LocalPosition();
};

TEST_F(ClipPlayerTest, WrapModesDecideWhatFollowsTheEnd) {
    // Each row plays 1.25 s of a one-second clip. Loop wraps to 0.25 and shows 2.5, PingPong is on
    // its way back at 0.75 and shows 7.5, and Loop run backwards from 1 reaches -0.25, which also
    // shows 7.5. Hold counts on to 1.25 going forwards but stops at 0 going backwards.
    const struct {
        WrapMode wrap;
        float speed, start, shown, passes;
        bool enabled;
    } cases[] = {
        {WrapMode::Once, 1, 0, 10, 0, false},        {WrapMode::Hold, 1, 0, 10, 1.25f, true},
        {WrapMode::Loop, 1, 0, 2.5f, 1.25f, true},   {WrapMode::PingPong, 1, 0, 7.5f, 1.25f, true},
        {WrapMode::Hold, -1, 1, 0, 0, true},         {WrapMode::Once, -1, 1, 0, 0, false},
        {WrapMode::Loop, -1, 1, 7.5f, -0.25f, true}, {WrapMode::Once, 0, 0.3f, 3, 0.3f, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} at speed {}", EnumName(one.wrap), one.speed));
        player.Play("Walk");
        walk.wrap = one.wrap;
        walk.speed = one.speed;
        walk.SetNormalizedTime(one.start);
        RunSeconds(1.25);
        EXPECT_NEAR(leg.x, one.shown, kClose);
        EXPECT_NEAR(walk.NormalizedTime(), one.passes, kClose);
        EXPECT_EQ(walk.IsEnabled(), one.enabled);
    }
}

TEST_F(ClipPlayerTest, CrossFadesFromWhatWasLastShownEvenIfThatHasEnded) {
    player.CrossFade("Walk", 5);
    RunSeconds(0.5);
    EXPECT_NEAR(leg.x, 5, kClose) << "there was nothing to fade from";

    // Walk ends during this second with Leg at 10, and the fade below has to start from there.
    // Half way to Sit's -4 is (10 - 4) / 2 = 3.
    RunSeconds(1);
    player.CrossFade("Sit", 1);
    RunSeconds(0.5);
    EXPECT_NEAR(leg.x, 3, kClose);

    // Turning back half way starts from the mixture, without a jump.
    player.CrossFade("Walk", 1)->speed = 0;
    // Speed 0 freezes Walk just before its end, where it shows 9.99, so what moves Leg from here
    // on is the fade alone.
    walk.time = 0.999;
    RunFrames();
    EXPECT_NEAR(leg.x, 3, 0.2f);
    RunSeconds(1.1);
    EXPECT_NEAR(leg.x, 9.99f, kClose);
    EXPECT_FALSE(player.IsPlaying("Sit"));

    player.CrossFade("Sit", 1);
    player.CrossFade("Walk", 1);
    EXPECT_FALSE(player.IsPlaying("Sit")) << "it was overruled before it had any weight";
}

TEST_F(ClipPlayerTest, AHigherLayerOverridesOnlyWhatItKeysAndOutlastsTheLowerOne) {
    Add("Run", "{Leg: {position: [[1, 7]]}, Tail: {position: [[1, 7]]}}");
    // Playing Run does not stop Wag, since Wag sits on another layer. Both key Tail and the higher
    // layer wins with 9, while Leg, which Wag leaves alone, takes Run's 7.
    Add("Wag", "{Tail: {position: [[1, 9]]}}").layer = 12;
    player.Play("Wag");
    player.Play("Run");
    RunFrames();
    EXPECT_EQ(leg, Vec3(7));
    EXPECT_EQ(tail, Vec3(9));

    player.Stop("Wag");
    RunFrames();
    EXPECT_EQ(tail, Vec3(7));
}

TEST_F(ClipPlayerTest, WhatTheNextClipDoesNotKeyReturnsToRest) {
    Add("Die", "{Tail: {position: [[0, [0, 6, 0]]]}}").wrap = WrapMode::Hold;
    player.Play("Die");
    RunFrames();
    player.CrossFade("Sit", 1);
    RunSeconds(0.5);
    // Sit has no track for Tail, so Tail fades from Die's 6 towards its rest at 2, and half way is
    // 4.
    EXPECT_NEAR(tail.y, 4, kClose);

    // A pooled animal comes back as it was left, and its first clip does not fade from the last.
    player.Play("Die");
    RunFrames();
    // Deactivating stops the clip but leaves the pose, so Tail is still at 6 afterwards. With
    // nothing playing to fade from, Sit then has full weight in its first frame despite the
    // one-second fade.
    animal.SetActive(false);
    animal.SetActive(true);
    RunFrames();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(tail.y, 6);
    player.CrossFade("Sit", 1);
    RunFrames();
    EXPECT_EQ(tail.y, 2);
    EXPECT_EQ(leg.x, -4);
}

TEST_F(ClipPlayerTest, QuaternionsTurnTheShortWayAndAnglesTheWayWritten) {
    const Quat quarter = FromEuler({0, 90, 0});
    // The second key is the quarter turn with its signs flipped, which is the same rotation.
    // Blending the numbers as they stand would go the long way round, so the track has to flip one
    // key to pass through 45 degrees.
    const ClipTrack track{.target = ClipTrack::Target::Rotation,
                          .keys = {{0, {0, 0, 0, 1}}, {1, {0, -quarter.y, 0, -quarter.w}}}};
    player.AddClip(std::make_shared<AnimationClip>("Turn", std::vector{track}));
    // Euler keys are blended as plain numbers: half of 400 is 200, where the shortest turn would
    // give 20.
    Add("Spin", "{.: {rotation: [[0, 0], [1, [0, 400, 0]]]}}");
    for (const auto& [name, yaw] : {std::pair("Turn", 45), std::pair("Spin", 200)}) {
        player.Play(name)->time = 0.5;
        // Sample poses the object at the time just set, without running a frame.
        player.Sample();
        EXPECT_NEAR(animal.LocalEulerAngles().y, yaw, 0.01f) << name;
    }
}

TEST_F(ClipPlayerTest, FieldsAnimateAtRealSpeedFromTheVeryFrameThatPauses) {
    Add("Glow", "{.: {Lamp.glow: [[0, 0], [1, 8, InQuad]]}}");
    // The clip starts in the middle of a frame whose step was measured at the old time scale. That
    // step times a speed of ten million would finish the clip at once. Half a real second on,
    // InQuad gives 8 * 0.25 = 2.
    animal.GetComponent<Lamp>()->CallLater("Pause", 0, [&] {
        Time::Get().SetScale(1e-7f);
        player.Play("Glow")->speed = 1 / Time::Get().Scale();
    });
    RunSeconds(0.5);
    EXPECT_NEAR(lamp.glow, 2, kClose);
}

TEST_F(ClipPlayerTest, EventsFireOncePerPassInTheOrderPassed) {
    // The events are added out of order on purpose; they fire by their time in the clip, not by
    // when they were added.
    walk.AddEvent({1, "Note", std::string("c")});
    walk.AddEvent({0, "Note", std::string("a")});
    walk.AddEvent({0.4f, "Note", std::string("b")});
    const struct {
        WrapMode wrap;
        float speed, start;
        // At speed 900 one frame passes the whole clip and still has to fire each event, and
        // backwards it fires them in reverse. At speed 0 nothing is passed, so even the event at
        // the starting time stays silent.
        const char* notes;
    } cases[] = {{WrapMode::Once, 1, 0, "abc"},       {WrapMode::Hold, 1, 0, "abc"},
                 {WrapMode::Hold, 900, 0, "abc"},     {WrapMode::Hold, -900, 1, "cba"},
                 {WrapMode::PingPong, 1, 0, "abcba"}, {WrapMode::Loop, 1, 0.3f, "bacbacb"},
                 {WrapMode::Hold, 0, 0, ""}};
    for (const auto& one : cases) {
        player.Play("Walk");
        walk.wrap = one.wrap;
        walk.speed = one.speed;
        walk.time = one.start;
        RunSeconds(2.25);
        // The exchange empties the notes for the next row.
        EXPECT_EQ(std::exchange(lamp.notes, ""), one.notes) << EnumName(one.wrap) << one.speed;
    }
}

TEST_F(ClipPlayerTest, AnInstanceHasTheClipsButItsOwnBonesAndEvents) {
    // The event is added to this player's state and not to the shared clip, so the twin's Lamp
    // must hear nothing.
    walk.AddEvent({0.1f, "Note", std::string("step")});
    SceneObject& twin = Instantiate(animal);
    twin.GetComponent<ClipPlayer>()->Play();
    RunSeconds(0.5);
    EXPECT_NEAR(twin.Child(0).LocalPosition().x, 5, kClose);
    EXPECT_EQ(leg.x, 0);
    EXPECT_EQ(twin.GetComponent<Lamp>()->notes, "");

    // Losing a bone in the middle of a clip must not stop the rest of it.
    twin.Child(0).DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(twin.GetComponent<ClipPlayer>()->IsPlaying());
}

TEST_F(ClipPlayerTest, FaultsAreReportedOnceAndNameTheirCulprit) {
    // The second key's time lies before the first's, which is refused with the file and line of
    // the track.
    AddFile("Bad.clip.yaml", "tracks:\n  .:\n    scale: [[1, 0], [0.5, 1]]");
    EXPECT_FALSE(Resources::Get().Load<AnimationClip>("Bad"));
    // An unknown name yields null and logs nothing, as the two errors expected at the end show.
    EXPECT_FALSE(player.Play("Fly"));

    AddFile("Clips/Flap.clip.yaml", "tracks: {Wing: {scale: [[1, 2]]}, Leg: {position: [[1, 3]]}}");
    player.AddClip(Resources::Get().Load<AnimationClip>("Clips/Flap"));
    player.Play("Flap");
    // Three frames run, yet the missing Wing is reported once and Leg still follows its own track.
    RunFrames(3);
    EXPECT_EQ(leg, Vec3(3));
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("Bad.clip.yaml:3"), HasSubstr("\"Wing\"")));
}

}  // namespace
}  // namespace engine
