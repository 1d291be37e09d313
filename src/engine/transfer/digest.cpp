/*
 * Lets MD5File write the digits and their closing zero into a stack buffer, and turns a null
 * result into nullopt.
 */
#include "engine/transfer/digest.h"

#include <array>

#include <md5.h>

namespace engine {

std::optional<std::string> Md5OfFile(const std::filesystem::path& file) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    if (!MD5File(file.c_str(), digits.data())) return std::nullopt;
    return digits.data();
}

}  // namespace engine
