#pragma once

#include <CLI/App.hpp>

#include "engine/platform/engine.h"

namespace kestrova {

/// The longest side of a picture, in pixels, that the game accepts.
constexpr int kLongestSide = 8192;

/// Adds the options that the launcher and the driver share: --size, --data-dir, --memory and --dev.
/// Parsing writes them into `settings`, which holds the defaults.
void AddRunOptions(CLI::App& commandLine, engine::EngineSettings& settings);

}  // namespace kestrova
