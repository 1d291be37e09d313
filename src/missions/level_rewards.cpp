/*
 * Turns the outcome of a mission into coins. GetReward calls GetAllreward, which first has
 * GetLevelReward set baseReward and then takes the organ and quality shares from it. GetReward
 * also hands the total to AddCoinsOne, so it is meant for one call per mission end.
 */
#include <cmath>

#include "missions/level_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

/// Shares of the bounty. They are floats on purpose: a fifth of 130 must round up to 26, not 27.
constexpr float kConsolationShare = 0.2f;
constexpr float kHeartShare = 0.04f;
constexpr float kBrainShare = 0.04f;
constexpr float kLungShare = 0.02f;

}  // namespace

int LevelManager::RoundUp(float cash) {
    return Saturate(static_cast<std::int64_t>(std::ceil(cash)));
}

int LevelManager::GetLevelReward() {
    const float bounty = mCurrenLevelData ? static_cast<float>(mCurrenLevelData->bounsValue) : 0;
    // In any state but these two, baseReward keeps its last value. A loss pays only if goalNum_ is
    // above 0.
    if (state_ == LevelState::Won) baseReward = bounty;
    if (state_ == LevelState::Lost) baseReward = goalNum_ > 0 ? bounty * kConsolationShare : 0;
    return RoundUp(baseReward);
}

void LevelManager::GetAllreward() {
    GetLevelReward();
    heartValue = brainValue = lungValue = 0;
    for (const AllShotInfo& shot : allShotInfoList) {
        if (!shot.isKill) continue;
        // One kill can earn several shares: with a baseReward of 500, heart and lung add 20 and
        // 10.
        if (shot.Struck("Heart")) heartValue += baseReward * kHeartShare;
        if (shot.Struck("Brain")) brainValue += baseReward * kBrainShare;
        if (shot.Struck("Lung")) lungValue += baseReward * kLungShare;
    }
    qualityValue = baseReward * currentWeaponData.Quality;
}

int LevelManager::GetReward() {
    GetAllreward();
    // Sum and doubling run in 64 bits, so the total cannot overflow an int before Saturate narrows
    // it.
    const std::int64_t earned = std::int64_t{RoundUp(baseReward)} + GetQualityReward() +
                                GetHeartReward() + GetLungReward() + GetBrainReward();
    const int total = Saturate(PlayerDataManager::GetDoubelCashState() ? earned * 2 : earned);
    PlayerDataManager::AddCoinsOne(total);
    return total;
}

}  // namespace kestrova
