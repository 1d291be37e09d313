/*
 * Renders short recipes and measures the recordings: pitch by counting cycles, and loudness, peak
 * and seam with the forge's own measures. Render parses the recipe against two fixed patches and
 * returns the samples, so the tests share no state. Faults surface as exceptions from the same
 * call, whether in parsing or rendering.
 */
#include <gmock/gmock.h>

#include "forge/sounds/measure.h"
#include "forge/sounds/sound.h"

namespace forge::sounds {
namespace {

Recording Render(std::string_view recipe) {
    // The patch "echo" plays itself on purpose, for the fault expected below.
    const auto patches = DataNode::Parse("{pipe: [{wave: Sine}], echo: [{play: echo}]}", "patches");
    return DataNode::Parse(recipe, "clip").As<Sound>().Render(patches.As<Patches>(), 1);
}

/// Cycles in the half second that follows `start`.
int CyclesFrom(const Recording& recording, float start) {
    const Samples& samples = recording.channels.front();
    int cycles = 0;
    for (auto i = FramesIn(start, recording.rate); i < FramesIn(start + 0.5f, recording.rate);
         ++i) {
        // A cycle is counted where the wave rises through zero. This reads one sample past the
        // window, so the recording must go on beyond it, or at() throws.
        cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0 ? 1 : 0;
    }
    return cycles;
}

TEST(Sounds, NotesAreInTuneAndInTime) {
    const Recording tune =
        Render("{tempo: 120, layers: [{play: pipe, notes: 'A3:2 C#5:2 |', keys: [0, -12]}]}");
    // At tempo 120 two beats last a second, so a new note starts each second. The key -12 repeats
    // the bar an octave lower, which turns 220 into 110.
    const float hertz[] = {220, 554.4f, 110, 277.2f};
    for (int note = 0; note < 4; ++note) {
        // Measures half a second from the middle of the note, away from its start and end: 220
        // hertz must give 110 cycles.
        EXPECT_NEAR(CyclesFrom(tune, static_cast<float>(note) + 0.25f), hertz[note] / 2, 1) << note;
    }
    EXPECT_NEAR(Loudness(tune), -20, 0.1f);
}

TEST(Sounds, ALoopCarriesWhatRingsOnIntoItsStart) {
    // The note starts at 0.8 and lasts 0.5, so it runs past the end of the loop, as does the
    // reverb. A pitch of 100.5 does not fit a whole number of cycles into the second either.
    Recording loop = Render(
        "{loop: 1, reverb: {seconds: 2}, layers: [{wave: Sine, pitch: 100.5, at: 0.8, length: "
        "0.5}]}");
    EXPECT_EQ(loop.Frames(), 32000U);
    EXPECT_LT(Seam(loop), 1.5f);
    // Cutting off 100 frames breaks the join on purpose.
    loop.Resize(loop.Frames() - 100);
    EXPECT_GT(Seam(loop), 10) << "the measure must notice a real seam";
}

TEST(Sounds, NothingClipsHoweverLoud) {
    // Even the highest loudness asked for here must leave some room below full scale.
    EXPECT_LT(Peak(Render("{loudness: 0, layers: [{decay: 0.1}]}")), -0.9f);
}

TEST(Sounds, FaultsInARecipeAreNamed) {
    // Three notes of one beat leave the bar a beat short.
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{play: pipe, notes: 'A3 B3 C4 |'}]", "clip:1: bar 1 does not have 4 beats"},
        {"layers: [{play: pipe, notes: H3}]", "'H3' is no note"},
        {"layers: [{play: tuba}]", "no patch 'tuba'"},
        {"layers: [{play: echo}]", "plays itself"},
        {"layers: [{lowpass: [100, 0]}]", "frequencies above 0"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Render(fault.first); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace forge::sounds
