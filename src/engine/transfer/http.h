#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

#include "engine/transfer/worker.h"

namespace engine {

struct HttpRequest {
    /// HTTP or HTTPS, as is every address that it redirects to. Certificates are checked.
    std::string address;
    std::filesystem::path file;

    /// The longest wait for the next byte.
    std::chrono::milliseconds patience{30'000};
    std::int64_t mostBytes = kTransferCeiling;

    /// `announced` is -1 when the server gave no length. May be empty.
    std::function<void(std::int64_t received, std::int64_t announced)> onProgress;
};

/// Fetches an address into a file, on the calling thread. Throws `TransferError` for anything but a
/// whole and successful answer, and when it is stopped; the file may then hold a part of the
/// answer.
void HttpGet(const HttpRequest& request, const std::stop_token& stop);

}  // namespace engine
