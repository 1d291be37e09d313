/*
 * Carries profile values to and from the engine's preferences, holding no copy in between.
 */
#include "profile/stored_value.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "engine/storage/preferences.h"

namespace kestrova {

using engine::Preferences;

int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // The clamp works in 64 bits before the cast, so 2147483648 becomes 2147483647 and does not
    // wrap.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int StoredInt::Get() const {
    return Preferences::Get().GetInt(key, absent);
}

void StoredInt::Set(int value) const {
    Preferences::Get().SetInt(key, value);
}

// Once the key is gone, the next read gives `absent` again.
int StoredInt::Take() const {
    const int value = Get();
    Preferences::Get().Delete(key);
    return value;
}

std::string StoredText::Get() const {
    return Preferences::Get().GetText(key, absent);
}

void StoredText::Set(std::string_view value) const {
    Preferences::Get().SetText(key, std::string(value));
}

std::optional<std::int64_t> StoredText::GetNumber() const {
    return engine::ParseNumber<std::int64_t>(Get());
}

engine::UtcTime StoredText::GetTimeOrStart() const {
    if (const auto time = engine::ParseUtc(Get())) return *time;
    // Rounded down before it is returned, so this first answer equals the one that later calls
    // read back from the text.
    const auto now = std::chrono::floor<std::chrono::seconds>(UtcNow());
    SetTime(now);
    return now;
}

}  // namespace kestrova
