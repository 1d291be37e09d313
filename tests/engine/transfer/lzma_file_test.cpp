/*
 * Checks packing and unpacking of LZMA files, against the `xz` tool and against headers that do
 * not fit the data. The fixture writes a text of numbers to `plain`; the tests pack it to
 * `packed`, sometimes change the bytes, and unpack to `result` for comparison. They need a shell
 * with `xz` and `cmp`.
 */
#include "engine/transfer/lzma_file.h"

#include <cstring>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/random.h"

namespace engine {
namespace {

class LzmaFileTest : public testing::Test {
protected:
    LzmaFileTest() {
        // The fixed seed gives the same text in each test, and so the same packed size.
        Generator generator(1);
        while (text.size() < 300'000) text += fmt::format("{} ", generator.Range(0, 5000));
        WriteFile(plain, text);
    }

    // Returns nothing because `ASSERT_EQ` needs that. A failure leaves only this function, and the
    // test goes on.
    static void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0); }

    TemporaryFolder folder;
    const std::string plain = folder.Path() / "plain", packed = folder.Path() / "packed",
                      result = folder.Path() / "result";
    std::string text;
};

TEST_F(LzmaFileTest, TradesFilesWithXz) {
    Shell(fmt::format("xz --format=lzma < {} > {}", plain, packed));
    UnpackLzma(packed, result);
    // Compared inside `EXPECT_TRUE`, so that a failure does not print 300,000 characters.
    EXPECT_TRUE(ReadFile(result) == text);

    PackLzma(plain, packed);
    // A pipeline's status is that of its last command, so `cmp` decides.
    Shell(fmt::format("xz --decompress --format=lzma < {} | cmp - {}", packed, plain));
}

TEST_F(LzmaFileTest, TheHeaderIsNotTrusted) {
    PackLzma(plain, packed);
    const std::string good = *ReadFile(packed);
    const std::int64_t whole = std::ssize(text), ceiling = whole + 10, refused = -1;
    // Each case gives the size that the header claims, how many packed bytes are left, the most
    // that may be unpacked, and the size to expect. In this format -1 means that the size is
    // unknown. A claim of 100 yields the first 100 bytes; one of `ceiling + 1` is refused although
    // the text itself would fit. The header takes 13 bytes, so 12 cut it short.
    const struct {
        std::int64_t announced;
        std::size_t packedBytes;
        std::int64_t mostBytes, unpacked;
    } cases[] = {
        {whole, good.size(), whole, whole},
        {-1, good.size(), whole, whole},
        {0, 13, ceiling, 0},
        {100, good.size(), ceiling, 100},
        {ceiling, good.size(), ceiling, whole},
        {ceiling + 1, good.size(), ceiling, refused},
        {-2, good.size(), ceiling, refused},
        {-1, good.size(), whole - 1, refused},
        {whole, good.size() / 2, ceiling, refused},
        {whole, 12, ceiling, refused},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", one.announced, one.packedBytes));
        std::string bytes = good;
        std::memset(&bytes[1], 0xff, 4);  // A dictionary of four gigabytes.
        // The size follows the property byte and the four bytes of the dictionary size, hence
        // offset 5. It is stored with the low byte first, as in memory on a little-endian machine.
        std::memcpy(&bytes[5], &one.announced, 8);
        WriteFile(packed, bytes.substr(0, one.packedBytes));
        if (one.unpacked == refused) {
            EXPECT_THROW(UnpackLzma(packed, result, {}, one.mostBytes), TransferError);
        } else {
            UnpackLzma(packed, result, {}, one.mostBytes);
            EXPECT_TRUE(ReadFile(result) == text.substr(0, one.unpacked));
        }
    }
}

TEST_F(LzmaFileTest, AStopThatWasAskedForEndsTheUnpacking) {
    PackLzma(plain, packed);
    std::stop_source stop;
    // Asked for before the unpacking begins, so the result does not depend on timing.
    stop.request_stop();
    EXPECT_THAT([&] { UnpackLzma(packed, result, stop.get_token()); },
                testing::ThrowsMessage<TransferError>(testing::HasSubstr("cancelled")));
}

}  // namespace
}  // namespace engine
