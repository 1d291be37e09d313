#pragma once

#include <filesystem>
#include <stop_token>

#include "engine/transfer/worker.h"

/// Files in the LZMA "alone" layout: five bytes of properties, the unpacked length as eight
/// little-endian bytes, and the stream. Both operations throw `TransferError`.
namespace engine {

/// Decodes the announced length, or less if an end marker comes first; a length of -1 means up to
/// the marker. Nothing in the header is trusted beyond `mostBytes`.
void UnpackLzma(const std::filesystem::path& packed, const std::filesystem::path& plain,
                const std::stop_token& stop = {}, std::int64_t mostBytes = kTransferCeiling);

void PackLzma(const std::filesystem::path& plain, const std::filesystem::path& packed);

}  // namespace engine
