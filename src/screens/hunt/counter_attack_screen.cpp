/*
 * Runs the rings of a charging animal and turns their outcome into a call on its Attack state.
 * Open takes the animal, caps the number of rings and lays them out; the rings then report back
 * through the public methods. A hit must call ButtonClick before AttackSucceed, because the second
 * acts on the count that the first lowers. Each outcome reaches the animal through Leap, which may
 * give null.
 */
#include "screens/hunt/counter_attack_screen.h"

#include "animals/states/attack.h"
#include "engine/core/random.h"
#include "missions/game_manager.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

/// Where a ring may stand: the lower row from the left, then the upper.
constexpr std::array<Vec2, 6> kCells{
    {{-200, -100}, {0, -100}, {200, -100}, {-200, 100}, {0, 100}, {200, 100}}};
// An index into the full list of cells: 4 is the middle of the upper row, at (0, 100).
constexpr int kLessonCell = 4;
constexpr int kScatter = 10;

constexpr float kShortestGap = 0.5f;
constexpr float kLongestGap = 1;
constexpr float kRoarFadeSeconds = 0.5f;
constexpr float kBiteDelay = 1;

}  // namespace

void GameInAttackObject::Describe(Description<GameInAttackObject>& type) {
    type.Field("uiAttackButtons", &GameInAttackObject::uiAttackButtons);
}

void GameInAttackObject::Open(UIState*, const Arguments& objects) {
    Log::Info("Enter");
    animal = objects.Get<Ref<Animal>>(0);
    // Capped by the rings the template supplies, since the count is used to index them.
    numButton =
        std::min(GameManger::Instance()->NumButton, static_cast<int>(uiAttackButtons.size()));
    isHelp = !PlayerDataManager::GetAttackGuideState();
    ShowClickButton(hunt::Mission().attackHangTime);
    Sounds().PlaySound(AudioManager::AnimalAttack);
}

void GameInAttackObject::ShowClickButton(float time) {
    CloseRings();
    engine::Random& random = engine::Random::Get();
    // A used cell is erased, so two rings never share one. That needs no more rings than the six
    // cells. Centres stay at least 180 units apart, as cells are 200 apart and each ring strays by
    // at most 10 along an axis.
    std::vector<Vec2> freeCells(kCells.begin(), kCells.end());
    float delay = 0;
    for (int ring = 0; ring < numButton; ++ring) {
        const int drawn = random.Range(0, static_cast<int>(freeCells.size()));
        // The fixed cell is taken for the first ring alone, while the list is still whole and the
        // index still fits.
        const auto cell = freeCells.begin() + (isHelp && ring == 0 ? kLessonCell : drawn);
        Vec3 place(*cell, 0);
        freeCells.erase(cell);
        place.x += static_cast<float>(random.Range(-kScatter, kScatter));
        place.y += static_cast<float>(random.Range(-kScatter, kScatter));

        uiAttackButtons[ring]->ShowDialog(place, delay, time / 2, time / 2);
        // Delays add up, so with gaps of 0.5 to 1 second the third ring starts 1 to 2 seconds in.
        delay += random.Range(kShortestGap, kLongestGap);
    }
}

void GameInAttackObject::ButtonClick() {
    --numButton;
    Sounds().PlaySound(AudioManager::AnimalAttackButton);
}

void GameInAttackObject::AttackSucceed() {
    if (numButton == 0) {
        if (Attack* leap = Leap()) {
            leap->AttackSucceed();
            Sounds().PlaySound(AudioManager::MeleeUse);
            CloseRings();
            GoNextState(hunt::kHud);
        }
        Sounds().Stop(AudioManager::AnimalAttack, kRoarFadeSeconds);
    }
    // Reached on every hit, not just the last, so the first hit already completes the lesson.
    EndLesson();
}

void GameInAttackObject::AttackFailure() {
    // Without a leap there is no bite and the rings stay, but the lesson and the roar still end.
    if (Attack* leap = Leap()) {
        leap->AttackFailure();
        Sounds().PlaySound(AudioManager::AnimalBite, kBiteDelay);
        CloseRings();
    }
    EndLesson();
    Sounds().Stop(AudioManager::AnimalAttack, kRoarFadeSeconds);
}

void GameInAttackObject::ReleaseLeap() const {
    if (Attack* leap = Leap()) leap->ReturnAnimaSpeed();
}

void GameInAttackObject::CloseRings() const {
    for (const UIAttackButton* ring : uiAttackButtons) ring->CloseDialog();
}

void GameInAttackObject::EndLesson() const {
    if (!isHelp) return;
    Tutorial::End<MainGuideManager::AttackGuide>();
    PlayerDataManager::SetAttackGuideState(true);
}

Attack* GameInAttackObject::Leap() const {
    // The cast gives null when the animal is in some other state, which callers take as nothing to
    // do.
    return animal ? dynamic_cast<Attack*>(animal->CurrentFSMState()) : nullptr;
}

}  // namespace kestrova
