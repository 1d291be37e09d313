/*
 * Adds the commands that run the game from a script: preparing preferences, starting, passing
 * time, and changing the focus, window, disk and wall clock. Each handler takes its words in the
 * order in which the script writes them and then acts on the simulation or the engine. Preferences
 * come before "start", while commands that run frames need it first. The lambdas keep references
 * into the driver, which must outlive them.
 */
#include <sys/resource.h>

#include "app/game.h"
#include "app/run_options.h"
#include "drive/driver.h"
#include "framework/ui/ui_manager.h"

namespace drive {
namespace {

// Hands the store to `write` and commits it afterwards. The check comes first, so after the start
// neither the store is touched nor the value's word taken.
template <class Write>
void SetPreference(const Simulation& simulation, Write write) {
    if (simulation.HasStarted()) throw Failure("preferences are set before \"start\"");
    write(engine::Preferences::Get());
    engine::Preferences::Get().Commit();
}

/// The script names only the method, so the receiver is the first object that has it.
std::string FindReceiver(const std::string& method) {
    // The first match in the scene's own order wins. What is returned is the name of the object,
    // not of the component, since the host addresses its messages by object.
    for (const auto* component : engine::Scene::Get().FindComponents<engine::Component>()) {
        if (component->Type().info.FindMethod(method)) return component->Object().name;
    }
    throw Failure("no active object has a method \"{}\"", method);
}

void Send(Simulation& simulation, Words& words) {
    const std::string method = words.Take("METHOD");
    if (!engine::Host::Exists()) throw Failure("there is no host");
    engine::Host::Get().Send(FindReceiver(method), method,
                             words.Left() > 0 ? words.Take("TEXT") : "");
    // Frames are run at once, so that the next command of the script finds the game after it has
    // had time to react.
    simulation.RunFrames();
}

/// Goes on to a screen as its own buttons would, for one whose way in is not built yet.
void Open(Simulation& simulation, Words& words) {
    const std::string key = words.Take("KEY");
    kestrova::UIManager* manager = kestrova::UIManager::Instance();
    // The key is checked here so that a misspelt one fails with a message instead of reaching
    // `GoNext`.
    if (!manager || !manager->GetState(key)) throw Failure("there is no screen \"{}\"", key);
    kestrova::Arguments objects;
    if (words.Left() > 0) objects = {words.Take("TEXT")};
    manager->GoNext(key, objects);
    simulation.RunFrames();
}

/// As a window resized by the player: the screen has the new size from the next frame on.
void Resize(Simulation& simulation, Words& words) {
    const int width = words.TakeInteger("W");
    const int height = words.TakeInteger("H");
    // The smaller side is held against the lower bound and the larger against the upper, which
    // covers both: 0 by 600 fails on the first test.
    if (std::min(width, height) < 1 || std::max(width, height) > kestrova::kLongestSide)
        throw Failure("W and H are from 1 to {}", kestrova::kLongestSide);
    engine::Screen::Get().Resize(width, height);
    simulation.RunFrames();
}

void Focus(Simulation& simulation, Words& words) {
    const bool on = words.TakeIf("on");
    if (!on && !words.TakeIf("off")) throw Failure("say \"focus on\" or \"focus off\"");
    simulation.SetFocused(on);
}

/// A full disk, as a file-size limit of nothing: every write to a file fails from now on, until
/// "disk free" lifts the limit again.
void Disk(Words& words) {
    // Read only once, on the first call and before any change, so that a second "disk full" cannot
    // take the limit of 0 for the usual one.
    static const rlimit usual = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    const bool full = words.TakeIf("full");
    if (!full && !words.TakeIf("free")) throw Failure("say \"disk full\" or \"disk free\"");
    // Only the soft limit changes. A lowered hard limit could not be raised again by an ordinary
    // process, and "disk free" would fail.
    const rlimit limit{full ? 0 : usual.rlim_cur, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

void AddRunCommands(Driver& driver) {
    Interpreter& interpreter = driver.interpreter;
    Simulation& simulation = driver.simulation;

    interpreter.AddCommand("set", [&](Words& words) {
        const std::string key = words.Take("KEY");
        SetPreference(simulation,
                      [&](auto& store) { store.SetInt(key, words.TakeInteger("INT")); });
    });
    interpreter.AddCommand("set-text", [&](Words& words) {
        const std::string key = words.Take("KEY");
        SetPreference(simulation, [&](auto& store) { store.SetText(key, words.Take("TEXT")); });
    });
    interpreter.AddCommand("start", [&](Words& words) {
        simulation.Start(words.Left() > 0 ? words.Take("SCENE") : kestrova::kFirstScene);
    });
    interpreter.AddCommand("wait",
                           [&](Words& words) { simulation.RunSeconds(words.TakeSeconds()); });
    interpreter.AddCommand("skip", [](Words& words) {
        // The optional "back" stands before the time and must be taken first. Only the wall clock
        // moves, by a negative amount for "back"; no frames are run.
        const double direction = words.TakeIf("back") ? -1 : 1;
        engine::WallClock::Get().Skip(direction * words.TakeSeconds());
    });
    interpreter.AddCommand("focus", [&](Words& words) { Focus(simulation, words); });
    interpreter.AddCommand("disk", Disk);
    interpreter.AddCommand("resize", [&](Words& words) { Resize(simulation, words); });
    interpreter.AddCommand("send", [&](Words& words) { Send(simulation, words); });
    interpreter.AddCommand("open", [&](Words& words) { Open(simulation, words); });
    interpreter.AddCommand("shot", [&](Words& words) { simulation.SaveShot(words.Take("FILE")); });
    // The records are emptied in place, so the log listener and the host, which hold references to
    // the lists inside, go on writing to them.
    interpreter.AddCommand("forget", [&](Words&) { simulation.records = {}; });
    interpreter.AddCommand("kill", [&](Words&) { simulation.Kill(); });
}

}  // namespace drive
