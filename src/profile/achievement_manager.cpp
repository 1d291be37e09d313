/*
 * Keeps the player's progress on the rows of the achievement table and in stored values. An event
 * goes through Count, which puts a condition to each row, saves the rows that match, and toasts or
 * queues those with an unclaimed grade. Grades are indexes from 0, with -1 for none; a row can be
 * claimed while the grade reached is above the grade claimed. The queue holds pointers into the
 * table, so the table must not move or shrink while rows wait there.
 */
#include "profile/achievement_manager.h"

#include "content/data/data_manager.h"
#include "framework/ui/toast_dialog.h"
#include "profile/host/analytics_names.h"
#include "profile/host/host_calls.h"
#include "profile/services.h"
#include "profile/stored_value.h"

namespace kestrova {
namespace {

using enum AchievementData::AchievementType;

constexpr unsigned kFieldMask = 7;

// The stored keys are built from the achievement's name, so changing a name or a suffix cuts
// players off from what they have stored.
StoredInt ClaimedGrade(const AchievementData& row) {
    return {row.achievementName + "_grade", -1};
}

StoredInt AnnouncedGrade(const AchievementData& row) {
    return {row.achievementName + "_tips", -1};
}

bool IsClaimable(const AchievementData& row) {
    return row.getGrade < row.currentGrade;
}

// Row and store change together, because SaveAchievementCount reloads the index from the store and
// would otherwise bring back the old one.
void MarkAnnounced(AchievementData& row) {
    row.currentTipsIndex = row.currentGrade;
    AnnouncedGrade(row).Set(row.currentTipsIndex);
}

// Type 2 starts at bit 6. The remainder keeps the shift below 32, as C++ leaves a longer shift of
// a 32-bit word undefined.
unsigned FieldShift(int type) {
    return 3 * static_cast<unsigned>(type) % 32;
}

// The row's type decides how its requirement is read: as part of an animal's name, as a weapon
// type, or as part of a scene's name.
bool CountsKill(const AchievementData& row, const AnimalData& animal, const LevelData& mission,
                const WeaponData& weapon) {
    const std::string& wanted = row.achievementRequire1;
    const bool isRightWeapon = engine::EnumName(weapon.weaponType) == wanted;
    switch (row.achievementType) {
        case ANIMAL_COUNT: return engine::Contains(animal.AnimalName, wanted);
        case ANIMAL_WEAPON_COUNT: return isRightWeapon;
        case ANIMAL_ENVIRONMENT_COUNT:
            // A row without a requirement counts in no scene.
            return !wanted.empty() && engine::Contains(mission.ScenceName, wanted);
        case ANIMAL_WEAPON_BIRD:
            return animal.animalType == AnimalData::AnimalType::Bird && isRightWeapon;
        // The mission's mode alone decides here; neither the animal nor the weapon is looked at.
        case ANIMAL_RARE_COUNT: return mission.missionMode == LevelData::MissionMode::ChallengeMode;
        default: return false;
    }
}

}  // namespace

void AchievementManager::InitAchievement() {
    // The flag is set before the rows are read, so the table must be filled by the first call.
    // Adding 0 then derives the grades from the stored count.
    if (std::exchange(isInit, true)) return;
    for (AchievementData& row : DataManager::GetAchievementList()) SaveAchievementCount(row, 0);
}

// The stored count is the one that is added to, not row.count. With thresholds 10, 50 and 100, a
// stored 48 plus 5 gives 53 and so grade 1; if grade 0 was the last one claimed, the result is
// true. The row needs at least one threshold.
bool AchievementManager::SaveAchievementCount(AchievementData& row, int n) {
    const std::vector<int> thresholds = row.GradeValue();
    const int lastGrade = static_cast<int>(thresholds.size()) - 1;
    const StoredInt stored{row.achievementName};
    // The sum is made in 64 bits and then brought back into int, so a large amount cannot wrap
    // around. The cap stops the count at the last goal.
    row.count = std::min(Saturate(std::int64_t{std::max(stored.Get(), 0)} + n),
                         std::max(row.gradeThirdValue, thresholds.back()));
    stored.Set(row.count);

    // If the table now has fewer grades than were claimed, the claim falls back to the last one.
    row.getGrade = std::clamp(ClaimedGrade(row).Get(), -1, lastGrade);
    row.currentTipsIndex = AnnouncedGrade(row).Get();
    // Searches down from the top grade and ends at -1 when not even the first threshold is met.
    row.currentGrade = lastGrade;
    while (row.currentGrade >= 0 && row.count < thresholds[row.currentGrade]) --row.currentGrade;
    return IsClaimable(row);
}

AchievementManager::AchievementState AchievementManager::GetAchievementState(
    const AchievementData& row) {
    if (IsClaimable(row)) return AchievementState::WAIT_GET;
    return row.getGrade + 1 >= std::ssize(row.GradeValue()) ? AchievementState::FINISH
                                                            : AchievementState::GET;
}

int AchievementManager::GetAchievementState() {
    return static_cast<int>(std::ranges::count_if(DataManager::GetAchievementList(), IsClaimable));
}

int AchievementManager::GetAchievementIndex() {
    const std::vector<AchievementData>& rows = DataManager::GetAchievementList();
    const auto first = std::ranges::find_if(rows, IsClaimable);
    return first == rows.end() ? -1 : static_cast<int>(first - rows.begin());
}

int AchievementManager::GetReward(const AchievementData& row) {
    const std::vector<int> rewards = row.RewardValue();
    // With three rewards, a claimed grade of -1 gives the first. After the last claim the index 3
    // is held at 2, so a finished row still shows its last reward.
    return rewards[std::clamp<std::ptrdiff_t>(row.getGrade + 1, 0, std::ssize(rewards) - 1)];
}

// For rows in the state WAIT_GET only, since the grade reached is not compared here. The reward
// must be read before the grade moves on, because GetReward looks at the grade after the claimed
// one.
int AchievementManager::GetAchievementReward(AchievementData& row) {
    const int reward = GetReward(row);
    if (reward > 0) ++row.getGrade;
    ClaimedGrade(row).Set(row.getGrade);
    return reward;
}

int AchievementManager::GetValue(int state, int type) {
    // The shift binds tighter than the mask: state 40 and type 1 give 40 >> 3 = 5. The mask also
    // drops sign bits that the shift copies in.
    return static_cast<int>(state >> FieldShift(type) & kFieldMask);
}

// Clears the field, then writes it: state 40, type 1 and value 2 give 16. The value must be 0 to
// 7, as higher bits would spill into the next field.
int AchievementManager::SetValue(int state, int type, int value) {
    const unsigned shift = FieldShift(type);
    return static_cast<int>((state & ~(kFieldMask << shift)) | static_cast<unsigned>(value)
                                                                   << shift);
}

void AchievementManager::showAchievementTips(AchievementData& row) {
    ProfileServices& screens = ProfileServices::Get();
    // Leaving here does not mark the row, so its grade can still be announced later.
    if (!screens.IsTopBarShown() || !row.isTips()) return;
    screens.ToastAchievement(row, kToastSeconds);
    MarkAnnounced(row);
}

void AchievementManager::showAchievement() {
    ProfileServices& screens = ProfileServices::Get();
    if (!screens.IsTopBarShown()) return;

    const AchievementData* latest = nullptr;
    // The queue is emptied only once the top bar shows; until then it keeps its rows. Several rows
    // share one toast, that of the last one due, while each due row is sent to analytics.
    for (AchievementData* row : std::exchange(mGetAchievementDataList, {})) {
        if (row->isTips()) {
            HostCalls::FlurrySend(AnalyticsNames::FlurryAchievementEvent, row->achievementName,
                                  std::to_string(row->currentGrade));
            latest = row;
        }
        MarkAnnounced(*row);
    }
    if (latest) screens.ToastAchievement(*latest, kToastSeconds);
}

void AchievementManager::Count(const Condition& counts, int amount, Announce announce) {
    for (AchievementData& row : DataManager::GetAchievementList()) {
        // A matching row is saved even if nothing can be claimed. The result stays true as long as
        // a grade is unclaimed, so the same row can come back with each event, and the check below
        // keeps it in the queue once.
        if (!counts(row) || !SaveAchievementCount(row, amount)) continue;
        if (announce == Announce::Now) {
            showAchievementTips(row);
        } else if (std::ranges::count(mGetAchievementDataList, &row) == 0) {
            mGetAchievementDataList.push_back(&row);
        }
    }
}

void AchievementManager::Queue(Type type, int amount) {
    Count([type](const AchievementData& row) { return row.achievementType == type; }, amount,
          Announce::Later);
}

void AchievementManager::AddAchievement(const AnimalData& animal, const LevelData& mission,
                                        const WeaponData& weapon, std::string_view organName) {
    // Capturing by reference is enough, because Count uses the condition only during the call. A
    // kill that struck two organs makes three calls, but the kill rows grow by one, in the call
    // without an organ.
    const auto counts = [&](const AchievementData& row) {
        if (organName.empty()) return CountsKill(row, animal, mission, weapon);
        return row.achievementType == ANIMAL_ORGAN_COUNT && row.achievementRequire1 == organName;
    };
    Count(counts, 1, Announce::Later);
}

void AchievementManager::AddAchievementBuyWeapon(const WeaponTableData& item) {
    // This depends on the order of the enum: the special types must stay after AnyWeapon.
    const bool isSpecial = item.BaseData().weaponType > WeaponData::WeaponType::AnyWeapon;
    const auto counts = [isSpecial](const AchievementData& row) {
        return row.achievementType == WEAPON_OWN_COUNT ||
               (row.achievementType == WEAPON_BUY_SPEC && isSpecial);
    };
    Count(counts, 1, Announce::Now);
}

void AchievementManager::AddAchievementUpgradeWeapon(const WeaponTableData& item) {
    const auto counts = [&item](const AchievementData& row) {
        return row.achievementType == WEAPON_UPGRADE_COUNT ||
               (row.achievementType == WEAPON_UPGRADE_FINISH_COUNT && item.IsUpgradeFinishData());
    };
    Count(counts, 1, Announce::Now);
}

void AchievementManager::AddChievementRegionFinish(const LevelData& mission) {
    const auto counts = [&mission](const AchievementData& row) {
        return row.achievementType == REGION_FINISH &&
               engine::Contains(row.achievementRequire1, mission.RegionName);
    };
    Count(counts, 1, Announce::Now);
}

}  // namespace kestrova
