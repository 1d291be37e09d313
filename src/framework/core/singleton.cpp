/*
 * Logs a duplicate component under its readable type name, or the raw one if demangling fails.
 */
#include "framework/core/singleton.h"

#include <cstdlib>

#include <cxxabi.h>

namespace kestrova {

void LogSecondInstance(const std::type_info& type) {
    // The buffer is allocated with `malloc`, hence `free`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    Log::Error("two instance {}ERRO!!!", name ? name.get() : type.name());
}

}  // namespace kestrova
