#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/files.h"
#include "engine/platform/engine.h"

/// What every fuzz target shares: an engine that runs for the whole process, with a scratch folder
/// looked in before the shipped content, and a log that keeps quiet.
namespace fuzz {

/// Made on the first call. Each input may change the clock, the preferences and the scratch files.
engine::Engine& Runtime();

/// A folder of the process's own, emptied of nothing between inputs.
const std::filesystem::path& Scratch();

/// Puts `bytes` in the scratch content as `name`, and forgets what the resources kept.
void PutFile(std::string_view name, std::string_view bytes);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Takes the first byte of `input` as a choice among `count`.
inline std::size_t TakeChoice(std::string_view& input, std::size_t count) {
    if (input.empty()) return 0;
    const auto choice = static_cast<unsigned char>(input.front()) % count;
    input.remove_prefix(1);
    return choice;
}

}  // namespace fuzz
