#pragma once

#include <string>
#include <vector>

#include "engine/platform/host.h"

namespace drive {

/// A host that writes down every call, tells the simulated time and always has a video ready. It
/// never calls back by itself.
class RecordingHost final : public engine::Host {
public:
    /// `calls` must outlive it.
    explicit RecordingHost(std::vector<std::string>& calls) : calls_(calls) {}

private:
    Answer Handle(std::string_view method, std::span<const Parameter> parameters) override;

    std::vector<std::string>& calls_;
};

}  // namespace drive
