/*
 * Hands each line to every registered callback, or to standard error when none is registered. One
 * mutex guards the list for registering, unregistering and writing, so a listener cannot vanish
 * while a line is being delivered.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex logMutex;
std::vector<const Log::Listener::Callback*> listeners;

std::string_view Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

Log::Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(logMutex);
    // The list holds the address of a member, which stays valid because a Listener cannot be
    // copied or moved.
    listeners.push_back(&callback_);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(logMutex);
    std::erase(listeners, &callback_);
}

std::string Log::Marked(Level level, std::string_view line) {
    return fmt::format("{}{}", Prefix(level), line);
}

void Log::Write(Level level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    // The lock is held during the calls, so a callback that wrote to the log would lock the same
    // mutex again.
    for (const auto* listener : listeners) (*listener)(level, line);

    // Not fmt::print, which throws when the stream is closed or its disk is full.
    if (listeners.empty()) std::fputs((Marked(level, line) + '\n').c_str(), stderr);
}

}  // namespace engine
