#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

/// The log. Lines go to standard error, or to the listeners while there are any. Any thread may
/// write.
class Log {
public:
    enum class Level { Info, Warning, Error };

    /// Hears every line for as long as it lives. The callback must not write to the log.
    class Listener {
    public:
        using Callback = std::function<void(Level, std::string_view)>;

        explicit Listener(Callback callback);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        Callback callback_;
    };

    static void Write(Level level, std::string_view line);

    /// The line as it is shown: after "warning: " or "error: " when it is one.
    static std::string Marked(Level level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
