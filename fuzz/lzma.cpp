// Files in the LZMA "alone" layout, as downloads arrive.

#include "engine/transfer/lzma_file.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path packed = fuzz::Scratch() / "packed",
                                plain = fuzz::Scratch() / "plain";
    engine::WriteFile(packed, fuzz::Bytes(data, size));
    try {
        // A small ceiling keeps each input quick; the header's length is checked against it.
        engine::UnpackLzma(packed, plain, {}, 1 << 20);
    } catch (const engine::TransferError&) {
    }
    return 0;
}
