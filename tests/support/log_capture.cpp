/*
 * Listens to the log from construction on, keeping each line and a second copy of the errors.
 */
#include "support/log_capture.h"

namespace support {

LogCapture::LogCapture()
    : listener_([this](engine::Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == engine::Log::Level::Error) errors.emplace_back(line);
      }) {}

}  // namespace support
