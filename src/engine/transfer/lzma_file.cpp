#include "engine/transfer/lzma_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <vector>

#include <lzma.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A stop is noticed between steps, and a step takes a few milliseconds.
constexpr std::int64_t kStepBytes = 64 << 10;
constexpr std::int64_t kUnknownLength = -1;

struct [[gnu::packed]] Header {
    std::uint8_t properties;
    std::uint32_t dictionaryBytes;
    std::int64_t length;
};
static_assert(sizeof(Header) == 13 && std::endian::native == std::endian::little);

/// One coder between two files.
class Pipe {
public:
    Pipe(const fs::path& from, const fs::path& to) : in_(from, std::ios::binary) {
        if (!in_) throw TransferError("cannot read " + from.string());
        out_.open(to, std::ios::binary);
    }
    ~Pipe() { lzma_end(&stream); }

    Header ReadHeader() {
        std::array<char, sizeof(Header)> bytes{};
        if (!in_.read(bytes.data(), bytes.size())) throw TransferError("the header is cut short");
        return std::bit_cast<Header>(bytes);
    }

    /// The coder gets this ahead of the rest of the input.
    void Feed(const Header& header) {
        std::memcpy(input_.data(), &header, sizeof header);
        stream.next_in = input_.data();
        stream.avail_in = sizeof header;
    }

    /// Runs until the stream ends or `mostBytes` are out, and gives their number.
    std::int64_t Run(std::int64_t mostBytes, const std::stop_token& stop) {
        std::vector<std::uint8_t> output(kStepBytes);
        std::int64_t total = 0;
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END && total < mostBytes;) {
            if (result == LZMA_BUF_ERROR) throw TransferError("the stream is cut short");
            if (result != LZMA_OK) throw TransferError("the stream is damaged");
            if (stop.stop_requested()) throw TransferError("cancelled");
            Refill();

            const std::int64_t room = std::min(kStepBytes, mostBytes - total);
            stream.next_out = output.data();
            stream.avail_out = room;
            result = lzma_code(&stream, in_.eof() ? LZMA_FINISH : LZMA_RUN);
            const std::int64_t made = stream.next_out - output.data();
            out_.write(reinterpret_cast<const char*>(output.data()), made);
            total += made;
        }
        return total;
    }

    /// The encoder writes the length as unknown.
    void PatchLength() {
        const auto length = std::bit_cast<std::array<char, 8>>(std::uint64_t{stream.total_in});
        out_.seekp(offsetof(Header, length)).write(length.data(), length.size());
    }

    void Close() {
        out_.close();
        if (!out_) throw TransferError("cannot write the result");
    }

    lzma_stream stream = LZMA_STREAM_INIT;

private:
    void Refill() {
        if (stream.avail_in > 0 || in_.eof()) return;
        in_.read(reinterpret_cast<char*>(input_.data()), kStepBytes);
        if (in_.bad()) throw TransferError("cannot read on");
        stream.next_in = input_.data();
        stream.avail_in = in_.gcount();
    }

    std::ifstream in_;
    std::ofstream out_;
    std::vector<std::uint8_t> input_ = std::vector<std::uint8_t>(kStepBytes);
};

}  // namespace

void UnpackLzma(const fs::path& packed, const fs::path& plain, const std::stop_token& stop,
                std::int64_t mostBytes) {
    Pipe pipe(packed, plain);
    const Header header = pipe.ReadHeader();
    if (header.length < kUnknownLength || header.length > mostBytes)
        throw TransferError("the announced length is out of range");

    // One byte past the ceiling shows that a stream of unknown length is too long.
    const std::int64_t wanted = header.length == kUnknownLength ? mostBytes + 1 : header.length;

    // The decoder is told no length, or it would refuse an early end marker; we stop it ourselves.
    // No match can reach further back than the output is long.
    const auto dictionary =
        static_cast<std::uint32_t>(std::min(std::int64_t{header.dictionaryBytes}, wanted));
    pipe.Feed({header.properties, dictionary, kUnknownLength});
    if (lzma_alone_decoder(&pipe.stream, UINT64_MAX) != LZMA_OK)
        throw TransferError("cannot start");

    if (pipe.Run(wanted, stop) > mostBytes) throw TransferError("the result is too large");
    pipe.Close();
}

void PackLzma(const fs::path& plain, const fs::path& packed) {
    Pipe pipe(plain, packed);
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT) ||
        lzma_alone_encoder(&pipe.stream, &options) != LZMA_OK) {
        throw TransferError("cannot start");
    }
    pipe.Run(std::numeric_limits<std::int64_t>::max(), {});
    pipe.PatchLength();
    pipe.Close();
}

}  // namespace engine
