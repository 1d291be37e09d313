#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "drive/simulation.h"
#include "drive/words.h"

namespace drive {

/// Something that a script can look at.
struct Probe {
    enum class Kind {
        /// One line, which must equal VALUE.
        Value,
        /// Lines, one of which must contain VALUE.
        List,
        /// "yes" or "no"; it takes no VALUE.
        Flag,
    };

    Kind kind;

    /// What to call the word after the probe's name, as in "pref KEY". Empty if it takes none.
    std::string subject;
    std::function<std::vector<std::string>(const std::string& subject)> read;
};

/// Runs scripts. By itself it knows `include`, `print`, `expect` and `until`; all other commands
/// and every probe are added to it.
class Interpreter {
public:
    /// Takes its arguments from `words`, and throws a `Failure` to fail its line.
    using Command = std::function<void(Words& words)>;

    explicit Interpreter(Simulation& simulation);

    void AddCommand(std::string name, Command command);
    void AddProbe(std::string name, Probe probe);
    void AddValueProbe(std::string name, std::function<std::string()> read);
    void AddListProbe(std::string name, std::function<std::vector<std::string>()> read);

    /// `until` goes on waiting while any such test is true, even though its probe holds.
    void AddBusyTest(std::function<bool()> isBusy);

    /// These throw a `Failure` that quotes the failing line and gives its place.
    void RunFile(const std::filesystem::path& file);
    void Run(std::istream& script, const std::filesystem::path& name);

    /// One line, for commands that are made of others.
    void RunLine(std::string_view line);

private:
    struct Condition;

    Condition TakeProbe(Words& words) const;
    Condition TakeCondition(Words& words) const;
    void Print(Words& words) const;
    void Expect(Words& words) const;
    void Until(Words& words) const;

    Simulation& simulation_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Probe> probes_;
    std::vector<std::function<bool()>> busyTests_;

    /// The script that is running, after those that included it.
    std::vector<std::filesystem::path> scripts_;
};

}  // namespace drive
