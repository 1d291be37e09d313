#pragma once

#include <string>

#include "framework/ui/ui_state.h"

namespace support {

/// A screen that shows nothing, for the screens under test to come from or go on to. It keeps what
/// it was last entered with.
class StandInScreen final : public kestrova::UINormalState {
public:
    explicit StandInScreen(std::string key) : key_(std::move(key)) {}

    std::string Key() const override { return key_; }

    kestrova::Arguments entered;

private:
    void Enter(UIState*, const kestrova::Arguments& objects) override { entered = objects; }
    void Exit(UIState*, const kestrova::Arguments&) override {}
    void Resume(UIState*, const kestrova::Arguments&) override {}
    void Suspend(UIState*, const kestrova::Arguments&) override {}

    std::string key_;
};

}  // namespace support
