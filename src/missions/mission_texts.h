#pragma once

#include <string>

namespace kestrova {

class LevelManager;
struct AnimalData;
struct LevelData;
struct RegionData;

/// The texts that the screens show about missions. They may hold colour markup.
namespace StringUtil {

/// The objective. A null species is called by the mission's `target`; a runner without a mission
/// gives an empty text.
std::string GetObjectInfoStr(const LevelData& levelData, const AnimalData* animData);
std::string GetObjectInfoStr(const LevelManager& levelManager);

/// The same, with the kills so far.
std::string GetPlayingObjectInfoStr(const LevelManager& levelManager);

/// One line for each species that has been killed.
std::string GetHaveDoneObjectInfo(const LevelManager& levelManager);

/// Why the runner's mission was lost, or an empty text when it was not.
std::string GetLossInfoStr(const LevelManager& levelManager);

/// How to unlock the region after this one.
std::string GetUnlockInfo(const RegionData& regionData, int needCount);

}  // namespace StringUtil
}  // namespace kestrova
