/*
 * Writes bundles with Pack and reads them back in the constructor, which walks the blocks once and
 * records each member as views into bytes_. Nothing is copied out, so what Find and PathOf return
 * lasts only as long as the bundle. Both search in file order, so the first match wins.
 */
#include "engine/resources/bundle.h"

#include <algorithm>

#include "engine/core/data_node.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "KESTROVA BUNDLE 1\n";
constexpr std::size_t kLengthBytes = 4;

void PutBlock(std::string& out, std::string_view block) {
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        out += static_cast<char>(block.size() >> (8 * i));
    out += block;
}

// Moves `rest` past the block only on success.
std::optional<std::string_view> TakeBlock(std::string_view& rest) {
    if (rest.size() < kLengthBytes) return std::nullopt;
    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i) {
        // Without the unsigned step, a byte such as 0x90 could widen as a negative number and set
        // the higher bits.
        length |= std::size_t{static_cast<unsigned char>(rest[i])} << (8 * i);
    }
    // Subtracting cannot wrap, as four bytes are known to be there; adding to an untrusted length
    // might.
    if (rest.size() - kLengthBytes < length) return std::nullopt;

    const std::string_view block = rest.substr(kLengthBytes, length);
    rest.remove_prefix(kLengthBytes + length);
    return block;
}

}  // namespace

Bundle::Bundle(std::string bytes, std::string_view name) : bytes_(std::move(bytes)) {
    if (!bytes_.starts_with(kSignature)) throw DataError(fmt::format("{}: not a bundle", name));

    std::string_view rest = std::string_view(bytes_).substr(kSignature.size());
    while (true) {
        const auto memberName = TakeBlock(rest);
        // Only an empty name ends the walk, and what follows it is ignored. A member's bytes may
        // be empty.
        if (memberName && memberName->empty()) return;
        const auto memberBytes = memberName ? TakeBlock(rest) : std::nullopt;
        if (!memberBytes) throw DataError(fmt::format("{}: the bundle is cut short", name));
        members_.push_back({*memberName, *memberBytes});
    }
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    try {
        auto bytes = ReadFile(file);
        if (bytes) return std::make_shared<Bundle>(std::move(*bytes), file.string());
        Log::Error("{}: cannot be read", file.string());
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return nullptr;
}

std::string Bundle::Pack(std::span<const Member> members) {
    std::string bytes(kSignature);
    // Member names must not be empty, or the reader would stop there.
    for (const Member& member : members) {
        PutBlock(bytes, member.name);
        PutBlock(bytes, member.bytes);
    }
    PutBlock(bytes, "");
    return bytes;
}

std::string_view Bundle::PathOf(std::string_view resourceName) const {
    for (const Member& member : members_) {
        const std::string_view path = WithoutSuffix(member.name);
        // For "art/tree.png" this compares "tree". Without a slash, rfind gives npos, which plus 1
        // is 0, so the whole path is compared.
        if (path.substr(path.rfind('/') + 1) == resourceName) return path;
    }
    return {};
}

std::optional<std::string_view> Bundle::Find(std::string_view name) const {
    const auto member = std::ranges::find(members_, name, &Member::name);
    if (member == members_.end()) return std::nullopt;
    return member->bytes;
}

}  // namespace engine
