#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace drive {

/// Why a line of a script failed: what was wrong with it, or what was found instead.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words of one line of a script, taken from the left. Taking what is not there, or is not of
/// the kind asked for, throws a `Failure`; `what` names the word in its message.
class Words {
public:
    /// Double quotes group words. A comment or a blank line has none.
    explicit Words(std::string_view line);

    std::size_t Left() const { return words_.size() - next_; }

    std::string Take(std::string_view what);
    int TakeInteger(std::string_view what);
    float TakeNumber(std::string_view what);
    double TakeSeconds();

    /// Takes the next word only if it is `word`.
    bool TakeIf(std::string_view word);

    void ExpectEnd() const;

private:
    template <class T>
    T TakeParsed(std::string_view what, std::string_view kind);

    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace drive
