/*
 * Plays silent clips through the audio manager and checks delays, fades and the sharing of its
 * limited set of sources. The sources are children of the manager's object, so a test reads
 * volume, pitch and clip straight from them. A sound takes the first free source, which is why the
 * tests can name sources by index.
 */
#include "profile/audio_manager.h"

#include "content/assets/asset_manager.h"
#include "game_support/game_test.h"
#include "profile/player_settings.h"

namespace kestrova {
namespace {

using engine::SoundSource;

/// Has twelve clips, "0" to "11", each ten seconds of silence.
class AudioManagerTest : public support::GameTest {
protected:
    AudioManagerTest() {
        engine::Resources::Get().AddLoader<engine::SoundClip>(
            ".silence", [](const engine::ResourceFile&) {
                // 1000 samples at 100 a second give the ten seconds.
                return std::make_shared<engine::SoundClip>(1, 100, std::vector<std::int16_t>(1000));
            });
        std::string list = "a,b,c,d,e,f";
        for (int i = 0; i < 12; ++i) {
            AddFile(fmt::format("{}.silence", i), "");
            list += fmt::format("\n{}.wav,LocalAssets,True,1,0,", i);
        }
        SetTable("MainFile", list);
        Launch();
    }

    static SoundSource& Source(int index) {
        return *Sounds().Object().Child(index).GetComponent<SoundSource>();
    }
};

TEST_F(AudioManagerTest, MusicWaitsFadesInFullyAndFadesOut) {
    Sounds().PlayMusic("0", true, 0.2f, 0, 1);
    RunSeconds(0.9);
    EXPECT_FALSE(Source(0).IsPlaying());
    RunSeconds(0.13);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_LT(Source(0).volume, 0.2f);

    // A single step longer than the fade of 0.2 seconds: the volume must stop at 1 and not run
    // past it.
    runtime.Step(0.25);
    EXPECT_EQ(Source(0).volume, 1);

    Sounds().PlaySound("1", 0.5f);
    Sounds().StopAll(1);
    RunSeconds(0.5);
    EXPECT_NEAR(Source(0).volume, 0.5f, 0.05f);
    RunSeconds(0.6);
    EXPECT_FALSE(Source(0).IsPlaying() || Source(1).IsPlaying());
}

TEST_F(AudioManagerTest, StoppingAllNeverPutsOffAFadeUnderWay) {
    Sounds().PlayMusic("0", true);
    Sounds().Stop("0", 0.2f);
    // Must leave the shorter fade of the line above in force, so that the music is gone at 0.25
    // seconds.
    Sounds().StopAll(1);
    RunSeconds(0.25);
    EXPECT_FALSE(Source(0).IsPlaying());

    // Scenes left faster than their loops fade: each loop still ends a second after it was told to.
    for (int scene = 0; scene < 12; ++scene) {
        Sounds().PlayMusic(std::to_string(scene), true);
        Sounds().StopAll(1);
        RunSeconds(0.3);
    }
    // The last loop is stopped at 3.3 seconds and ends at 4.3; this wait reaches 4.35. With 0.3
    // seconds between scenes at most four fades overlap, so the sources do not run out.
    RunSeconds(0.75);
    EXPECT_THAT(log.lines, testing::Not(testing::Contains("Audios Has Max")));
    for (int i = 0; i < AudioManager::MAX_AUDIOS; ++i) EXPECT_FALSE(Source(i).IsPlaying()) << i;
}

TEST_F(AudioManagerTest, ASourceThatIsTakenOverForgetsItsLastClip) {
    for (int i = 0; i < 9; ++i) Sounds().PlaySound(std::to_string(i));
    Sounds().PlaySoundAdjustPitch("9", 2, 3, 5);
    // All ten sources are busy by now, so this sound and the next both take over the last one,
    // whose pitch and volume must not stick.
    Sounds().PlaySound("10", 5.0f, 0.0f);
    Sounds().PlaySound("11");
    RunSeconds(1);
    EXPECT_THAT(log.lines, testing::Contains("Audios Has Max").Times(2));
    EXPECT_EQ(std::tuple(Source(9).Clip()->Name(), Source(9).volume, Source(9).pitch),
              std::tuple("11", 1, 1));

    // The twelfth clip has pushed the first out of the list, but not off its source.
    EXPECT_FALSE(AssetManager::Instance()->GetAsset("0")->IsLoad());
    EXPECT_TRUE(AssetManager::Instance()->GetAsset("1")->IsLoad());
    EXPECT_TRUE(Source(0).IsPlaying());
}

TEST_F(AudioManagerTest, EachSettingSilencesItsOwnKind) {
    PlayerSettings::SaveSound(false);
    Sounds().PlaySound("0", 0.1f);
    // Switched on again before time passes: the setting counts at the moment of the call, and the
    // sound must not turn up late.
    PlayerSettings::SaveSound(true);
    Sounds().PlaySound("unheard of");
    RunSeconds(1);
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_THAT(log.lines, testing::Contains("Audios Has NOunheard of"));

    PlayerSettings::SaveSound(false);
    Sounds().PlayMusic("1");
    EXPECT_TRUE(Source(0).IsPlaying());
}

}  // namespace
}  // namespace kestrova
