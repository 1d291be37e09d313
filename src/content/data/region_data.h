#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"

namespace kestrova {

struct RegionData {
    std::string RegionName;

    /// Its description on the mission screen.
    std::string Tips;
    std::string dayShowScenceName;
    std::string nightShowScenceName;

    /// Medals to earn here to unlock the next region.
    int unlockStarNum = 45;

    /// False for a region that is only announced.
    bool isPrepare = true;
};

/// The two tables that hold one value on each line. Either reader logs the first line that does not
/// fit, and keeps the blocks before it.
namespace DataReader {

using NameLists = engine::TextMap<std::vector<std::string>>;

struct Regions {
    std::vector<RegionData> all;

    /// By region: the asset-list entries that its missions need.
    NameLists entries;
};

/// Each block is a name, a description, `isPrepare`, `unlockStarNum`, the day and the night show
/// scene, and a count followed by that many entry names.
Regions LoadRegionResources(std::string_view fileName);

/// Each block is a scene and the number of its further lines, which hold, for some tiers, the
/// tier's name and a count followed by that many paths. The key is the scene's name and then the
/// tier's.
NameLists LoadDynamicLoadPath(std::string_view fileName);

}  // namespace DataReader
}  // namespace kestrova
