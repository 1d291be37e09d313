#include "profile/player_data_manager.h"

namespace kestrova {

void PlayerDataManager::Init() {
    initBouns();
    AddGameTimes();
    UnlockRegions();
    OwnGearInUse();
    InitPlayerEnergy();
    UpdateAdsDataTimes();

    // Weak devices start quiet; the player may switch sound on again.
    if (isFirstOpen && DeviceTier() <= PerformanceLevel::Low) SaveMusic(false);
    if (isFirstOpen && IsLowestTier()) SaveSound(false);
}

}  // namespace kestrova
