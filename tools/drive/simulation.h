#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/recording_host.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/engine.h"

namespace drive {

struct Options {
    /// Without a data folder, a temporary one is used.
    engine::EngineSettings engine;
    bool noHost = false;
    bool drawEveryFrame = false;

    /// When set, the saved values are added to this file at the launch and after every frame
    /// that changed them, all of them on one line.
    std::filesystem::path saveTrace;
};

/// The wall time of one frame's step and of its drawing, in milliseconds.
struct FrameTime {
    double step = 0;
    double draw = 0;
};

/// What the game did since the lists were last emptied.
struct Records {
    std::vector<std::string> hostCalls;
    std::vector<std::string> log;
    std::vector<std::string> sounds;
};

/// One launch of the real game, with no window, on a simulated clock.
///
/// Whatever cannot be done throws a `Failure`.
class Simulation {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Simulation(Options options);

    /// Runs the first frame of `scene`.
    void Start(const std::string& scene);
    bool HasStarted() const { return hasStarted_; }

    /// Out of focus no frames run, and only the wall clocks move.
    void RunFrames(std::int64_t count = 1);
    void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }
    static std::int64_t FramesIn(double seconds) { return std::llround(seconds / kFrameSeconds); }

    void SetFocused(bool focused);
    void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }

    /// The game's input, which is to be had only while it runs and has focus.
    engine::Input& Input() const;

    void SaveShot(const std::filesystem::path& file);

    /// Ends the process with no chance to save.
    [[noreturn]] void Kill();

    Records records;

    /// While set, each frame is timed into it, and a drawn one is finished before it counts.
    std::vector<FrameTime>* frameTimes = nullptr;

    /// While set, it runs after each frame; a command that must stop at a moment throws from it.
    std::function<void()> afterFrame;

private:
    void RunFrame();

    void RequireStart() const;
    void TraceSave();

    std::optional<engine::TemporaryFolder> temporaryFolder_;
    engine::Log::Listener logListener_;
    std::optional<RecordingHost> host_;
    std::optional<engine::Engine> engine_;
    bool drawEveryFrame_;
    bool hasStarted_ = false;
    std::optional<std::ofstream> saveTrace_;
    std::optional<engine::Preferences::Values> traced_;
};

}  // namespace drive
