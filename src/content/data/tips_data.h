#pragma once

#include <string>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// One loading tip.
struct TipsData {
    static void Describe(Description<TipsData>& type);

    int Num = 0;
    std::string Content;

    /// It holds on the lowest tier too.
    bool isYable = true;
};

}  // namespace kestrova
