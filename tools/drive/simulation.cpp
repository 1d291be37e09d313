/*
 * Owns the engine and drives the game frame by frame at a fixed step, recording log lines, host
 * calls and sounds as they come. The constructor sets up the data folder, host and engine; `Start`
 * launches a scene, and frames, focus, input and shots are refused before it. While the game is
 * out of focus, time passes only on the wall clock. If a trace file is given, the preferences are
 * written to it whenever a check finds them changed.
 */
#include "drive/simulation.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/game.h"
#include "content/assets/download_manager.h"
#include "drive/words.h"
#include "engine/core/text.h"
#include "engine/render/graphics.h"

namespace drive {
namespace {

using engine::Log;

/// A download's worker runs in real time while frames are simulated as fast as they go. Without
/// this, a busy machine would see a download outlast any number of simulated seconds.
constexpr auto kFrameWhileDownloading = std::chrono::milliseconds(2);

bool IsDownloading() {
    const kestrova::DownLoadManager* downloads = kestrova::DownLoadManager::Instance();
    return downloads && !downloads->IsIdle();
}

/// Warnings and errors are marked as such, and are also shown at once.
void Record(std::vector<std::string>& log, Log::Level level, std::string_view line) {
    log.push_back(Log::Marked(level, line));
    if (level != Log::Level::Info) std::fprintf(stderr, "%s\n", log.back().c_str());
}

/// Tabs and line ends would end an entry of the trace.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // The backslash is escaped as well, or a written backslash followed by a "t" could not be
        // told from a tab.
        switch (letter) {
            case '\\': escaped += "\\\\"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

/// Each kind has a letter of its own, and a float is written as the double that the save holds.
std::string Traced(const engine::Preferences::Value& value) {
    // The letter keeps the number 3, "i:3", apart from the text 3, "t:3". The float 0.1 comes out
    // as f:0.10000000149011612.
    if (const int* number = std::get_if<int>(&value)) return fmt::format("i:{}", *number);
    if (const float* number = std::get_if<float>(&value))
        return fmt::format("f:{}", static_cast<double>(*number));
    return "t:" + Escaped(std::get<std::string>(value));
}

}  // namespace

Simulation::Simulation(Options options)
    : logListener_(std::bind_front(Record, std::ref(records.log))),
      drawEveryFrame_(options.drawEveryFrame) {
    if (!options.saveTrace.empty()) {
        // Opened for appending, so that several runs can add to one trace.
        saveTrace_.emplace(options.saveTrace, std::ios::app);
        if (!*saveTrace_) throw Failure("cannot write {}", options.saveTrace.string());
    }
    // A reference into the options, so a temporary folder chosen here reaches the engine, which is
    // built from them below.
    std::filesystem::path& dataFolder = options.engine.system.dataFolder;
    if (dataFolder.empty()) dataFolder = temporaryFolder_.emplace().Path();
    // The host comes before the engine, so that it is already there while the engine is built.
    if (!options.noHost) host_.emplace(records.hostCalls);
    engine_.emplace(options.engine);

    // A request to quit is only noted among the host calls; it does not end the simulation.
    engine::System::Get().quitRequested.Add(this,
                                            [this] { records.hostCalls.push_back("quit()"); });
    engine::Audio::Get().played.Add(
        this, [this](const engine::SoundClip& clip) { records.sounds.emplace_back(clip.Name()); });
}

void Simulation::Start(const std::string& scene) {
    // The flag is set at once, because `RunFrames` below insists on it.
    if (std::exchange(hasStarted_, true)) throw Failure("the game has started already");
    // The menus, the transit scene and the hunts stand on the managers of the first scene.
    if (scene == "Main" || scene == "Empty" || engine::Contains(scene, "scene")) {
        throw Failure("\"{}\" is one of the game's own scenes: `start` alone launches the game",
                      scene);
    }
    // Writes down the preferences as the script left them, before the game can change any.
    TraceSave();
    kestrova::StartGame(scene);
    RunFrames();
    // Looked at only after frames have run, since the loaded name is what tells whether the launch
    // worked.
    if (engine::SceneLoader::Get().LoadedName().empty()) {
        throw Failure("the scene \"{}\" did not load", scene);
    }
}

void Simulation::RunFrames(std::int64_t count) {
    RequireStart();
    if (!engine_->IsFocused()) {
        // No frame is stepped here and `afterFrame` is not called; only the wall clock moves on,
        // by as much as the frames would have lasted.
        return engine::WallClock::Get().Skip(static_cast<double>(count) * kFrameSeconds);
    }
    for (std::int64_t frame = 0; frame < count; ++frame) {
        RunFrame();
        if (IsDownloading()) std::this_thread::sleep_for(kFrameWhileDownloading);
        if (afterFrame) afterFrame();
    }
}

void Simulation::RunFrame() {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    const Clock::time_point start = Clock::now();
    engine_->Step(kFrameSeconds);
    const Clock::time_point stepped = Clock::now();
    if (drawEveryFrame_) {
        engine::Graphics::Get().DrawOffscreen();
        // Waits for the drawing to end, so that its time is counted in full. Without measurements
        // the wait would only cost time.
        if (frameTimes) engine::Graphics::Get().Finish();
    }
    if (frameTimes) {
        frameTimes->push_back(
            {milliseconds(stepped - start), milliseconds(Clock::now() - stepped)});
    }
    // Checked once a frame, so a value that is changed and restored within one frame leaves no
    // entry.
    TraceSave();
}

void Simulation::SetFocused(bool focused) {
    RequireStart();
    engine_->SetFocused(focused);
}

engine::Input& Simulation::Input() const {
    RequireStart();
    if (!engine_->IsFocused()) throw Failure("the game is out of focus, and takes no input");
    return engine::Input::Get();
}

void Simulation::SaveShot(const std::filesystem::path& file) {
    RequireStart();
    if (!engine::Graphics::Get().Capture().SavePng(file))
        throw Failure("cannot write {}", file.string());
}

void Simulation::Kill() {
    std::fflush(stdout);
    // SIGKILL runs no destructors and flushes no buffers, so the output and the temporary folder
    // are dealt with first.
    temporaryFolder_.reset();
    std::raise(SIGKILL);
    std::abort();
}

void Simulation::TraceSave() {
    const engine::Preferences::Values& values = engine::Preferences::Get().All();
    // Without this comparison every frame would add an entry, even where nothing changed.
    if (!saveTrace_ || values == traced_) return;
    traced_ = values;
    std::string line;
    // An entry holds the whole store on one line, its pairs parted by tabs. The flush below lets
    // the entry outlast a kill.
    for (const auto& [key, value] : values)
        line += fmt::format("{}{}={}", line.empty() ? "" : "\t", Escaped(key), Traced(value));
    *saveTrace_ << line << '\n' << std::flush;
}

void Simulation::RequireStart() const {
    if (!hasStarted_) throw Failure("the game has not started; say \"start\" first");
}

}  // namespace drive
