/*
 * Turns the bytes of a WAV file into a clip of 16-bit samples. `DecodeWav` checks the file header,
 * reads the "fmt " chunk and accepts only what `IsPlayable` allows, then finds "data" and converts
 * it sample by sample. The order matters, since the later steps divide by and index with numbers
 * that the earlier checks have approved.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtendedFormatSize = 40;
constexpr unsigned kWholeSamples = 1;
constexpr unsigned kFloatSamples = 3;
constexpr unsigned kExtendedFormat = 0xfffe;
constexpr unsigned kHighestRate = 384'000;

struct Format {
    unsigned encoding = 0;
    unsigned channels = 0;
    unsigned framesPerSecond = 0;
    unsigned bits = 0;

    bool IsPlayable() const {
        // Whole bytes only, so 24 bits pass and 12 do not. Four bytes at most also fit the 32-bit
        // value that `ReadLittleEndian` builds.
        const bool whole = encoding == kWholeSamples && bits % 8 == 0 && bits >= 8 && bits <= 32;
        const bool floating = encoding == kFloatSamples && bits == 32;
        return (whole || floating) && (channels == 1 || channels == 2) && framesPerSecond > 0 &&
               framesPerSecond <= kHighestRate;
    }
};

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The bytes 34 12 give 0x1234. Going through `uint8_t` keeps a byte such as 0xff from
        // being sign-extended over the higher ones.
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    }
    return value;
}

/// The body of the first chunk named `id`; none if it is absent or cut short.
std::optional<std::string_view> FindChunk(std::string_view bytes, std::string_view id) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        const std::size_t size = ReadLittleEndian(bytes, at + id.size(), 4);
        const std::string_view body = bytes.substr(at + kChunkHeaderSize, size);
        // `substr` stops at the end of the file, so a body shorter than its stated size was cut
        // off.
        if (body.size() < size) break;
        if (bytes.substr(at).starts_with(id)) return body;
        // Bodies are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

// Needs at least `kPlainFormatSize` bytes, which `DecodeWav` checks beforehand.
Format ReadFormat(std::string_view chunk) {
    Format format{.encoding = ReadLittleEndian(chunk, 0, 2),
                  .channels = ReadLittleEndian(chunk, 2, 2),
                  .framesPerSecond = ReadLittleEndian(chunk, 4, 4),
                  .bits = ReadLittleEndian(chunk, 14, 2)};
    if (format.encoding == kExtendedFormat && chunk.size() >= kExtendedFormatSize) {
        // The extended format keeps the real encoding at the head of a longer identifier.
        format.encoding = ReadLittleEndian(chunk, 24, 2);
    }
    return format;
}

std::int16_t ToSample(std::uint32_t stored, const Format& format) {
    if (format.encoding == kFloatSamples) {
        const float value = std::bit_cast<float>(stored);
        // `clamp` would let a NaN through, and converting that to an integer is undefined.
        const float level = std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
        return static_cast<std::int16_t>(level * std::numeric_limits<std::int16_t>::max());
    }

    // Only 8-bit samples are unsigned.
    if (format.bits == 8) return static_cast<std::int16_t>((stored ^ 0x80) << 8);
    // Keeps the upper 16 bits: 0x123456 becomes 0x1234.
    return static_cast<std::int16_t>(stored >> (format.bits - 16));
}

}  // namespace

std::shared_ptr<SoundClip> DecodeWav(const ResourceFile& file) {
    const std::string_view bytes = file.bytes;
    const auto require = [&file](bool holds, std::string_view fault) {
        if (!holds) file.Fail(fault);
    };
    require(bytes.size() >= kFileHeaderSize && bytes.starts_with("RIFF") &&
                bytes.substr(8).starts_with("WAVE"),
            "not a WAV file");

    const auto formatChunk = FindChunk(bytes, "fmt ");
    require(formatChunk && formatChunk->size() >= kPlainFormatSize, "the format is missing");
    const Format format = ReadFormat(*formatChunk);
    require(format.IsPlayable(), "not uncompressed mono or stereo sound");

    const auto data = FindChunk(bytes, "data");
    const std::size_t sampleSize = format.bits / 8;
    // Only whole frames count: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
    // ignored.
    const std::size_t frames = data ? data->size() / (sampleSize * format.channels) : 0;
    require(frames > 0, "the samples are missing or cut short");

    std::vector<std::int16_t> samples(frames * format.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ToSample(ReadLittleEndian(*data, i * sampleSize, sampleSize), format);
    }
    return std::make_shared<SoundClip>(format.channels, format.framesPerSecond, std::move(samples));
}

}  // namespace engine
