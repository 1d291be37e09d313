#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace support {

/// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    engine::Log::Listener listener_;
};

}  // namespace support
