#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace engine {

/// The program that the game runs inside, with its billing, advertisements and reminders. Both
/// sides call each other by name.
///
/// The launcher owns the host. There may be none: ask `Host::Exists()` first.
class Host : public Service<Host> {
public:
    using Parameter = std::variant<std::int32_t, std::int64_t, std::string>;
    using Answer = std::variant<std::monostate, bool, std::int64_t, float, std::string>;

    virtual ~Host() = default;

    /// Calls a method of the host. An answer of another type than `Result`, or none, reads as
    /// false, zero or empty.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) {
        const Answer answer = Handle(method, std::vector<Parameter>{Parameter(args)...});
        if constexpr (!std::is_void_v<Result>) {
            const Result* result = std::get_if<Result>(&answer);
            return result ? *result : Result();
        }
    }

    /// The host's way of calling back. `method` is called, with `text`, on the components of the
    /// active object named `object` when the next frame begins, so never inside a `Call`.
    void Send(std::string object, std::string method, std::string text);

    /// Called by the frame loop. A message for an object that is not there is logged and dropped.
    void DeliverMessages();

    /// Called once a frame, when its input is known and before the game has seen that.
    virtual void BeginFrame() {}

    /// Called about once a second while the application is paused and no frames run.
    virtual void Idle() {}

protected:
    virtual Answer Handle(std::string_view method, std::span<const Parameter> parameters) = 0;

private:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    std::vector<Message> messages_;
};

/// A call as one line, such as "purchase(3)".
std::string FormatHostCall(std::string_view method, std::span<const Host::Parameter> parameters);

}  // namespace engine
