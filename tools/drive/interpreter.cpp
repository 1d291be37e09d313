/*
 * Runs scripts line by line: the first word picks a command, which takes the rest of the words
 * itself. `print`, `expect` and `until` look at the game through probes, which are read anew at
 * each test, so `until` can run frames in between and see what changed. Failures travel as
 * exceptions, and each script on the way out adds its own place, so that an error in an included
 * file shows the chain of includes that led to it.
 */
#include "drive/interpreter.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/text.h"

namespace drive {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr std::size_t kDeepestInclude = 16;
constexpr std::size_t kMostLinesQuoted = 40;

template <class Value>
const Value& Look(const std::map<std::string, Value>& known, const std::string& name,
                  std::string_view what) {
    if (const auto found = known.find(name); found != known.end()) return found->second;
    std::string names;
    for (const auto& entry : known) names += " " + entry.first;
    throw Failure("there is no {} \"{}\"; there are:{}", what, name, names);
}

}  // namespace

struct Interpreter::Condition {
    // Points into `probes_`, whose entries stay where they are when others are added.
    const Probe* probe;
    std::string subject;
    std::string value;
    bool isNegated = false;

    std::vector<std::string> Read() const { return probe->read(subject); }

    bool Matches(const std::string& line) const {
        return probe->kind == Probe::Kind::List ? engine::Contains(line, value) : line == value;
    }

    bool Holds() const {
        // With `not`, it holds when no line matches, and so for an empty list too.
        return isNegated != std::ranges::any_of(Read(), std::bind_front(&Condition::Matches, this));
    }

    std::string Found() const {
        std::vector<std::string> lines = Read();
        // Value and Flag probes must give a line, as `at` throws on an empty vector.
        if (probe->kind != Probe::Kind::List) return fmt::format("found \"{}\"", lines.at(0));
        if (lines.empty()) return "found an empty list";

        // Of a long list, the lines that broke a "not" matter most, and then the latest.
        if (isNegated) std::erase_if(lines, [this](const auto& line) { return !Matches(line); });
        // Of 100 lines, the last 40 are quoted, under "found, at the end:".
        const auto quoted = std::span(lines).last(std::min(lines.size(), kMostLinesQuoted));
        return fmt::format("found{}\n    {}", quoted.size() < lines.size() ? ", at the end:" : ":",
                           fmt::join(quoted, "\n    "));
    }
};

Interpreter::Interpreter(Simulation& simulation) : simulation_(simulation) {
    AddCommand("print", std::bind_front(&Interpreter::Print, this));
    AddCommand("expect", std::bind_front(&Interpreter::Expect, this));
    AddCommand("until", std::bind_front(&Interpreter::Until, this));
    AddCommand("include", [this](Words& words) {
        // The running script is counted too, so 16 can be nested, and an `include` in the 16th
        // fails.
        if (scripts_.size() >= kDeepestInclude) throw Failure("the includes go round in a circle");
        // A relative FILE is sought beside the script that includes it. If that script's name has
        // no folder, it is sought from the working directory.
        RunFile(scripts_.back().parent_path() / words.Take("FILE"));
    });
}

void Interpreter::AddCommand(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

void Interpreter::AddProbe(std::string name, Probe probe) {
    probes_[std::move(name)] = std::move(probe);
}

void Interpreter::AddValueProbe(std::string name, std::function<std::string()> read) {
    AddProbe(std::move(name),
             {Probe::Kind::Value, "", [read](auto&) { return std::vector{read()}; }});
}

void Interpreter::AddListProbe(std::string name, std::function<std::vector<std::string>()> read) {
    AddProbe(std::move(name), {Probe::Kind::List, "", [read](auto&) { return read(); }});
}

void Interpreter::AddBusyTest(std::function<bool()> isBusy) {
    busyTests_.push_back(std::move(isBusy));
}

void Interpreter::RunFile(const std::filesystem::path& file) {
    const auto text = engine::ReadFile(file);
    if (!text) throw Failure("cannot read {}", file.string());
    std::istringstream script(*text);
    Run(script, file);
}

void Interpreter::Run(std::istream& script, const std::filesystem::path& name) {
    scripts_.push_back(name);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            scripts_.pop_back();
            throw Failure("{}:{}: {}\n{}", name.string(), number, engine::Trim(line), error.what());
        }
    }
    scripts_.pop_back();
}

void Interpreter::RunLine(std::string_view line) {
    Words words(line);
    if (words.Left() == 0) return;
    Look(commands_, words.Take("the command"), "command")(words);
    // Leftover words are looked for after the command has run, so its effects have already
    // happened by then.
    words.ExpectEnd();
}

Interpreter::Condition Interpreter::TakeProbe(Words& words) const {
    const Probe& probe = Look(probes_, words.Take("PROBE"), "probe");
    return {&probe, probe.subject.empty() ? "" : words.Take(probe.subject)};
}

Interpreter::Condition Interpreter::TakeCondition(Words& words) const {
    const bool isNegated = words.TakeIf("not");
    Condition condition = TakeProbe(words);
    condition.isNegated = isNegated;
    condition.value = condition.probe->kind == Probe::Kind::Flag ? "yes" : words.Take("VALUE");
    // Checked here, ahead of `RunLine`, so that a stray word is found before `until` starts its
    // wait.
    words.ExpectEnd();
    return condition;
}

void Interpreter::Print(Words& words) const {
    for (const std::string& line : TakeProbe(words).Read()) std::puts(line.c_str());
    // Output to a pipe or a file is buffered, so without this the lines could come late, or be
    // lost in a crash.
    std::fflush(stdout);
}

void Interpreter::Expect(Words& words) const {
    const Condition condition = TakeCondition(words);
    if (!condition.Holds()) throw Failure("{}", condition.Found());
}

void Interpreter::Until(Words& words) const {
    const Condition condition = TakeCondition(words);
    const auto isBusy = [this] {
        return std::ranges::any_of(busyTests_, [](const auto& test) { return test(); });
    };
    // Tested before any frame runs, so a condition that holds already costs none unless the game
    // is busy. The patience is counted in frames, not by the wall clock, so a slow machine does
    // not shorten it.
    for (auto left = Simulation::FramesIn(kPatienceSeconds); !condition.Holds() || isBusy();
         --left) {
        if (left == 0) {
            throw Failure(
                "after {} s, {}", kPatienceSeconds,
                condition.Holds() ? "it holds, but the game is still busy" : condition.Found());
        }
        simulation_.RunFrames();
    }
}

}  // namespace drive
