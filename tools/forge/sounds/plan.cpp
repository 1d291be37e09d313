/*
 * Registers two jobs for each clip file: one writes the WAV files, the other a contact sheet with
 * portraits and figures. Both render the clips for themselves through the same path, which gathers
 * the patches and then records the recipes in parallel. They share no state, and the seed depends
 * on the clip's name alone.
 */
#include "forge/core/plan.h"

#include <numeric>

#include <fmt/format.h>

#include "forge/core/sheet.h"
#include "forge/core/thread_pool.h"
#include "forge/sounds/measure.h"
#include "forge/sounds/sound.h"

namespace forge::sounds {
namespace {

constexpr int kLowestRate = 8000;
/// A clip that the limiter takes more from than this is audibly crushed.
constexpr float kMostLostToLimiter = 5;

// Keeps the recipe beside its result, since the aliases and the loop setting are needed after
// rendering.
struct Take {
    std::string name;
    Sound sound;
    Recording recording;
};

Take Record(const DataNode::Entry& recipe, const Patches& patches) {
    Take take{recipe.key, recipe.value.As<Sound>(), {}};
    // Checked before rendering, which divides by the tempo.
    if (take.sound.rate < kLowestRate || take.sound.tempo <= 0) {
        recipe.value.Fail("the rate or the tempo is too low");
    }
    // Seeded by name, so that a clip does not change when its neighbours do.
    const std::uint64_t seed = std::accumulate(
        take.name.begin(), take.name.end(), std::uint64_t{0},
        [](std::uint64_t sum, unsigned char letter) { return engine::Scramble(sum + letter); });
    take.recording = take.sound.Render(patches, seed);

    const float loudness = Loudness(take.recording);
    // Mastering aims at the target before limiting, so a shortfall shows what the limiter took.
    // With a target of -16, a clip at -21 or below fails; the negated test refuses a NaN as well.
    if (!(loudness > take.sound.loudness - kMostLostToLimiter)) {
        recipe.value.Fail(fmt::format("it reaches a loudness of only {:.0f} dB", loudness));
    }
    return take;
}

std::vector<Take> RecordAll(Job& job, const std::string& file) {
    Patches patches;
    for (const std::string& name : job.List("patches")) {
        patches.merge(job.Recipe("patches/" + name + ".yaml").As<Patches>());
    }
    const DataNode recipes = job.Recipe("clips/" + file + ".yaml");
    // Sized beforehand, so each task fills its own slot without a lock and the recipes' order is
    // kept.
    std::vector<Take> takes(recipes.Entries().size());
    ParallelFor(takes.size(),
                [&](std::size_t i) { takes[i] = Record(recipes.Entries()[i], patches); });
    return takes;
}

void MakeClips(Job& job, const std::string& file) {
    for (const Take& take : RecordAll(job, file)) {
        // Encoded once; the aliases get the same bytes under other names.
        const std::string wav = EncodeWav(take.recording);
        job.WriteBytes("Sounds/" + take.name + ".wav", wav);
        for (const std::string& alias : take.sound.aliases) {
            job.WriteBytes("Sounds/" + alias + ".wav", wav);
        }
    }
}

void DrawSheet(Job& job, const std::string& file) {
    constexpr float kLongSeconds = 6;
    ContactSheet sheet;
    for (const Take& take : RecordAll(job, file)) {
        const Recording& recording = take.recording;
        const bool isLong = recording.Seconds() > kLongSeconds;
        Image portrait = Portrait(recording, isLong ? 1920 : 320, isLong ? 240 : 160);
        std::string figures =
            fmt::format("{:.2f} s, peak {:.1f}, loudness {:.1f}", recording.Seconds(),
                        Peak(recording), Loudness(recording));
        // Only a loop has its end played into its start, so other clips show no seam.
        if (take.sound.loop > 0) figures += fmt::format(", seam {:.1f}", Seam(recording));
        DrawText(portrait, figures, Vec2(4, portrait.Height() - 18), 17);
        sheet.Add(take.name, std::move(portrait));
    }
    job.Write(file, sheet.Compose());
}

}  // namespace

void AddJobs(Plan& plan) {
    for (const std::string& file : plan.List("clips")) {
        // The lambdas copy `file`, so they do not depend on the loop variable's lifetime.
        plan.Add(file, [file](Job& job) { MakeClips(job, file); });
        plan.AddSheet(file, [file](Job& job) { DrawSheet(job, file); });
    }
}

}  // namespace forge::sounds
