#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/wall_clock.h"

namespace kestrova {

/// `value` held to what a stored integer can be.
int Saturate(std::int64_t value);

/// An integer of the profile: its key, and what it reads as while absent.
struct StoredInt {
    std::string key;
    int absent = 0;

    int Get() const;
    void Set(int value) const;

    /// Stops at the ends of the range instead of wrapping round.
    void Add(int amount) const { Set(Saturate(std::int64_t{Get()} + amount)); }

    /// Reads it and deletes the key.
    int Take() const;

    bool IsOn() const { return Get() == 1; }
    void SetOn(bool on = true) const { Set(on ? 1 : 0); }
};

struct StoredText {
    std::string key;
    std::string absent;

    std::string Get() const;
    void Set(std::string_view value) const;

    /// None when the text is not a 64-bit decimal number.
    std::optional<std::int64_t> GetNumber() const;
    void SetNumber(std::int64_t value) const { Set(std::to_string(value)); }

    /// Times are kept to the whole second. An absent or unreadable one becomes now, and is stored.
    engine::UtcTime GetTimeOrStart() const;
    void SetTime(engine::UtcTime time) const { Set(engine::FormatUtc(time)); }
};

inline engine::UtcTime UtcNow() {
    return engine::WallClock::Get().UtcNow();
}

}  // namespace kestrova
