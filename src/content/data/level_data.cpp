/*
 * Ties the mission record to its table's columns and answers the questions that depend on the
 * device or the loaded layout. The tier accessors hide a mission's extras without changing the
 * stored fields, and the node lookup asks `ContentServices` afresh on each call, so nothing here
 * is cached.
 */
#include "content/data/level_data.h"

#include "content/services.h"
#include "framework/core/performance_manager.h"

namespace kestrova {

// Columns are found by these strings, not by their order. The spelling must match the table's
// header exactly, odd or not: a column whose name is not found here is skipped without a log, and
// its field keeps the default.
void LevelData::Describe(Description<LevelData>& type) {
    type.Field("animType", &LevelData::animType);
    type.Field("target", &LevelData::target);
    type.Field("goal", &LevelData::goal);
    type.Field("minSpwanCount", &LevelData::minSpwanCount);
    type.Field("organName", &LevelData::organName);
    type.Field("requireTypeOne", &LevelData::requireTypeOne);
    type.Field("requireTypeOneValue", &LevelData::requireTypeOneValue);
    type.Field("requireTypeTwo", &LevelData::requireTypeTwo);
    type.Field("requireTypeTwoValue", &LevelData::requireTypeTwoValue);
    type.Field("requireTypeThird", &LevelData::requireTypeThird);
    type.Field("requireTypeThirdValue", &LevelData::requireTypeThirdValue);
    type.Field("requireTypeFour", &LevelData::requireTypeFour);
    type.Field("requireTypeFourValue", &LevelData::requireTypeFourValue);
    type.Field("isMustSpecilaRequire", &LevelData::isMustSpecilaRequire);
    type.Field("levelTime", &LevelData::levelTime);
    // An empty cell keeps -1, which means no charge, but one that does not convert becomes 0,
    // which is not below 0.
    type.Field("attackPlayerValue", &LevelData::attackPlayerValue);
    type.Field("bounsValue", &LevelData::bounsValue);
    type.Field("playerValue", &LevelData::playerValue);
    // `IsRide` compares by order, so both motion modes must stay last in the enum.
    type.Field("gameMode", &LevelData::gameMode);
    type.Field("missionMode", &LevelData::missionMode);
    type.Field("LevelName", &LevelData::LevelName);
    type.Field("RegionName", &LevelData::RegionName);
    type.Field("ScenceName", &LevelData::ScenceName);
    type.Field("CurrentAnimalLevel", &LevelData::CurrentAnimalLevel);
    type.Field("startPostion", &LevelData::startPostion);
    type.Field("layoutName", &LevelData::layoutName);
    type.Field("regionIndex", &LevelData::regionIndex);
    type.Field("regionCount", &LevelData::regionCount);
    type.Field("RandomAnimalDataName", &LevelData::RandomAnimalDataName);
    type.Field("audioName", &LevelData::audioName);
    type.Field("attackHangTime", &LevelData::attackHangTime);
    type.Field("randMaxLevel", &LevelData::randMaxLevel);
    type.Field("randMinLevel", &LevelData::randMinLevel);
    type.Field("energyCost", &LevelData::energyCost);
    type.Field("isReserve", &LevelData::isReserve);
    type.Field("specificNodeOne", &LevelData::specificNodeOne);
    type.Field("specificNodeTwo", &LevelData::specificNodeTwo);
    type.Field("placeNodeLevel", &LevelData::placeNodeLevel);
    type.Field("medalValue", &LevelData::medalValue);
    type.Field("motionBoat", &LevelData::motionBoat);
}

// The result is a view into this record and must not outlive it. The empty `string_view` in the
// first branch makes the whole conditional a view, so no temporary string is built.
std::string_view LevelData::RandomAnimalName() const {
    return IsLowestTier() ? std::string_view() : RandomAnimalDataName;
}

std::string_view LevelData::OrgameName() const {
    return IsLowestTier() ? std::string_view() : organName;
}

// Gives none, one or two nodes, and does not own them. A name that is not found leaves no gap: if
// only the second exists, it stands at index 0.
std::vector<Node*> LevelData::GetSpecificNode(int region) const {
    std::vector<Node*> nodes;
    for (const std::string& name : {specificNodeOne, specificNodeTwo}) {
        if (name.empty()) continue;
        if (Node* node = ContentServices::Get().GetLevelNode(region, name)) nodes.push_back(node);
    }
    return nodes;
}

}  // namespace kestrova
