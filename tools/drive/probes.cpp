/*
 * Registers the probes by which a script reads the state of the game: its screens, preferences and
 * sounds, what is in view and what the simulation has recorded. The functions given to `AddProbe`
 * return lists, so a single value or a yes or no is wrapped in a list of one. Some lambdas refer
 * to the driver's records, so the driver must outlive them.
 */
#include "drive/driver.h"
#include "drive/screens.h"
#include "drive/sight.h"
#include "profile/audio_manager.h"

namespace drive {
namespace {

std::vector<std::string> ReadPreference(const std::string& key) {
    const engine::Preferences::Values& values = engine::Preferences::Get().All();
    const auto found = values.find(key);
    // A text preference that holds the very word "unset" reads the same as a missing one.
    if (found == values.end()) return {"unset"};
    return {std::visit([](const auto& value) { return fmt::to_string(value); }, found->second)};
}

std::vector<std::string> PlayingSounds() {
    const kestrova::AudioManager* sounds = kestrova::AudioManager::Instance();
    return sounds ? sounds->PlayingClips() : std::vector<std::string>{};
}

std::vector<std::string> ReadVisible(const std::string& name) {
    return {IsVisible(name) ? "yes" : "no"};
}

}  // namespace

void AddProbes(Driver& driver) {
    Interpreter& interpreter = driver.interpreter;
    const Records& records = driver.simulation.records;

    interpreter.AddValueProbe("scene", [] { return engine::SceneLoader::Get().LoadedName(); });
    interpreter.AddValueProbe("screen", CurrentScreenKey);
    interpreter.AddValueProbe("dialog", TopDialogName);
    interpreter.AddValueProbe("lesson", RunningLesson);
    interpreter.AddBusyTest(IsSwitchingScreens);
    interpreter.AddProbe("pref", {Probe::Kind::Value, "KEY", ReadPreference});
    interpreter.AddProbe("visible", {Probe::Kind::Flag, "NAME", ReadVisible});
    interpreter.AddListProbe("text", VisibleTexts);
    interpreter.AddListProbe("tree", DescribeTree);
    interpreter.AddProbe("covers", {Probe::Kind::List, "NAME", Overlapping});
    interpreter.AddProbe("inside",
                         {Probe::Kind::Flag, "NAME", [](const std::string& name) {
                              // The answer is "no" both for an object that sticks out of the
                              // screen and for one that is not found.
                              return std::vector<std::string>{IsInside(name) ? "yes" : "no"};
                          }});
    // The records are copied at each question, so the answer holds what has come in since the last
    // "forget".
    interpreter.AddListProbe("host", [&] { return records.hostCalls; });
    interpreter.AddListProbe("log", [&] { return records.log; });
    interpreter.AddListProbe("sound", [&] { return records.sounds; });
    interpreter.AddListProbe("playing", PlayingSounds);
}

}  // namespace drive
