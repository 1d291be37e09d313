#include "drive/autopilot.h"

#include <deque>

#include "content/data/data_manager.h"
#include "drive/quarry.h"
#include "drive/sight.h"
#include "drive/words.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "framework/ui/ui_manager.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"
#include "missions/game_manager.h"
#include "screens/hunt/attack_ring.h"

namespace drive {
namespace {

using namespace kestrova;

/// Real seconds beyond the mission's time, for kill cameras and charges.
constexpr double kOvertime = 120;

/// Where the aiming finger may be, as shares of the screen. No button lies at the middle of it.
constexpr Vec2 kPadLow{0.2f, 0.25f};
constexpr Vec2 kPadHigh{0.8f, 0.85f};

/// As a share of the screen's height each frame: about what a thumb can do.
constexpr float kFastestDrag = 0.04f;

/// The shares of the aim's error that one frame corrects, and that it adds to the steady swing. A
/// drag takes up to two frames to show, so more would make the aim hunt to and fro.
constexpr float kCorrection = 0.28f;
constexpr float kSwingGain = 0.03f;

/// Degrees off the mark within which a swing builds up, and the sight and the goggles come on.
constexpr float kNearTheMark = 3;

/// Frames for which a vital hit must be in prospect, and any hit before it is good enough.
constexpr int kSteadyFrames = 4;
constexpr int kPatienceFrames = 45;

/// Frames on the mark without a shot, after which another animal may stand better.
constexpr int kFramesBeforeAnother = 300;

/// A plain player: seconds before he acts on an animal that has just come into his aim, degrees by
/// which his aim wanders at the widest view, the seconds over which it wanders to another point,
/// and degrees off the mark within which he holds the fire button down.
constexpr double kReactionSeconds = 0.3;
constexpr float kWanderDegrees = 1;
constexpr double kWanderSeconds = 0.4;
constexpr float kHoldWithin = 1.2f;

double Now() {
    return engine::Time::Get().RealNow();
}

/// Drags the view onto a direction and keeps it there. Its moves take effect with the next frame,
/// whichever finger runs that.
class AimingThumb {
public:
    AimingThumb(Simulation& simulation, Hands& hands) : simulation_(simulation), hands_(hands) {}

    void Steer(const Vec2& error, float zoom) {
        const Vec2 screen = engine::Screen::Get().Size();
        if (!finger_) {
            position_ = screen * (kPadLow + kPadHigh) / 2.0f;
            finger_ = hands_.Press(position_);
            return;
        }

        swing_ = glm::length(error) < kNearTheMark ? swing_ + error * kSwingGain : Vec2(0);
        const Vec2 pixels = (error * kCorrection + swing_) / DegreesPerPixel(zoom);
        Vec2 drag{pixels.y, -pixels.x};
        drag *= std::min(1.0f, kFastestDrag * screen.y / std::max(glm::length(drag), 1.0f));

        position_ += drag;
        if (position_ != glm::clamp(position_, screen * kPadLow, screen * kPadHigh)) return Lift();
        simulation_.Input().MoveFinger(*finger_, position_);
        feel_.AddDrag(drag);
        feel_.Update(zoom, Simulation::kFrameSeconds);
    }

    void Lift() {
        if (finger_) hands_.Release(*std::exchange(finger_, std::nullopt));
    }

    void ForgetSwing() { swing_ = Vec2(0); }

private:
    Vec2 DegreesPerPixel(float zoom) const {
        AimOffset trial = feel_;
        trial.Reset();
        trial.AddDrag({1, -1});
        trial.Update(zoom, Simulation::kFrameSeconds);
        return trial.Offset();
    }

    Simulation& simulation_;
    Hands& hands_;
    std::optional<int> finger_;
    Vec2 position_{0};

    /// Degrees each frame that keep up with a runner, a vehicle or the sway.
    Vec2 swing_{0};

    /// The game's aim quickens with fast drags. This one is given the same, and so has its feel.
    AimOffset feel_;
};

class Autopilot {
public:
    Autopilot(Simulation& simulation, Hands& hands, const LevelData& mission, Style style)
        : simulation_(simulation),
          hands_(hands),
          thumb_(simulation, hands),
          mission_(mission),
          style_(style),
          wander_(engine::Random::Get().RunSeed()) {}

    void Play();

private:
    void Hunt(PlayerCamera& camera, Player& hunter);
    void Counter();

    /// The one that it is after, or else the one that is nearest to the crosshair.
    std::optional<Quarry> Choose(const PlayerCamera& camera);

    /// True when the goggles, the sight and the zoom are as the shot needs them.
    bool GetReady(Player& hunter, bool isNearTheMark);
    bool NeedsGoggles() const;
    void ZoomIn();
    void FireIfSure(const PlayerCamera& camera, Animal& animal);

    /// A plain player raises the sight, as the lessons teach, for a single round at a time or a
    /// shot at an organ, and zooms in for the organ. A scatter gun he fires from the hip.
    void PlayPlainly(Player& hunter);

    /// A plain player's trigger: down while the crosshair is near his mark, up to reload.
    void HoldFire(Player& hunter);
    void LetGo();
    bool IsPlain() const { return style_ == Style::Plain; }

    /// Where a plain player's aim has wandered from his mark, in degrees at the widest view.
    Vec2 Wander();

    /// These run frames, through which the aim stays on its quarry.
    void Step();
    void Tap(std::string_view button);
    void Aim();

    /// Keeps how the mark and the sight moved since the last frame.
    void Follow(const Vec3& mark, const Vec3& sight);

    Simulation& simulation_;
    Hands& hands_;
    AimingThumb thumb_;
    const LevelData& mission_;
    const Style style_;

    engine::Generator wander_;
    Vec2 wanderFrom_{0};
    Vec2 wanderTo_{0};
    double wanderSince_ = 0;
    double sightedAt_ = 0;
    double pressedAt_ = 0;
    std::optional<int> trigger_;

    /// A plain player's marks over the last moments: he sees where an animal was a moment ago.
    std::deque<Vec3> marksSeen_;

    Ref<Animal> quarry_;
    Lead lead_;
    Vec3 lastMark_{0};
    Vec3 lastSight_{0};
    double lastSeen_ = 0;
    float degreesOff_ = 0;
    int vitalFrames_ = 0;
    int hitFrames_ = 0;
    int idleFrames_ = 0;

    /// Those that gave no shot for long. They are tried again when there are no others.
    std::vector<Ref<Animal>> passedOver_;
    bool hasZoomed_ = false;
};

bool IsThermal() {
    const ViewManager* views = ViewManager::Instance();
    return views && views->CurrentViewMode() == ViewManager::ViewMode::Infrared;
}

bool IsShowing(std::string_view screen) {
    return UIManager::Exists() && UIManager::Instance()->CurrentStateName() == screen;
}

void Autopilot::Play() {
    if (IsShowing("GameInPreviewObject")) hands_.Tap(engine::Screen::Get().Size() / 2.0f);

    const double deadline = Now() + mission_.levelTime + kOvertime;
    while (GameManger::Instance()->CurrentState() == GameManger::GameState::PLAYING) {
        if (Now() > deadline) throw Failure("{} does not end", mission_.LevelName);

        PlayerCamera* camera = PlayerCamera::Instance();
        Player* hunter = Player::Current();
        const bool isUndecided = Missions().CurrentLeveState() == LevelState::Playing;
        if (isUndecided && IsShowing("GameInObject") && camera && camera->AllowMove() && hunter &&
            hunter->Weapon()) {
            Hunt(*camera, *hunter);
        } else {
            LetGo();
            thumb_.Lift();
            Counter();
        }
    }
    LetGo();
    thumb_.Lift();
}

void Autopilot::Counter() {
    for (const UIAttackButton* ring : engine::Scene::Get().FindComponents<UIAttackButton>()) {
        if (ring->IsTappable()) return hands_.Tap(CenterOf(ring->Object().name));
    }
    simulation_.RunFrames();
}

void Autopilot::Hunt(PlayerCamera& camera, Player& hunter) {
    Step();
    if (IsPlain()) return PlayPlainly(hunter);
    if (!hunter.isWeaponIdle() || hunter.PlayerSightTurn() || !camera.AllowMove()) return;
    if (hunter.Weapon()->isBulletEmpty()) return Tap("ReloadButton");
    if (quarry_ && GetReady(hunter, degreesOff_ < kNearTheMark)) FireIfSure(camera, *quarry_);
}

std::optional<Quarry> Autopilot::Choose(const PlayerCamera& camera) {
    std::vector<Quarry> spotted = SpotQuarry(mission_, camera);
    std::erase_if(passedOver_, [](const Ref<Animal>& animal) { return !animal; });
    const auto isPassedOver = [&](const Quarry& quarry) {
        return std::ranges::any_of(
            passedOver_, [&](const Ref<Animal>& passed) { return passed == quarry.animal; });
    };
    if (std::ranges::all_of(spotted, isPassedOver)) {
        passedOver_.clear();
    } else {
        std::erase_if(spotted, isPassedOver);
    }
    if (spotted.empty()) return std::nullopt;
    return std::ranges::min(spotted, {}, [&](const Quarry& quarry) {
        const Vec3 direction = quarry.mark - camera.Object().Position();
        return quarry_ == quarry.animal ? 0
                                        : glm::length(TurnTo(camera.Object().Forward(), direction));
    });
}

bool Autopilot::NeedsGoggles() const {
    const BodyData* organ = DataManager::GetBodyData(mission_.OrgameName());
    return organ && organ->isUseInfrared == 1;
}

bool Autopilot::GetReady(Player& hunter, bool isNearTheMark) {
    if (NeedsGoggles() && !IsThermal()) {
        // Their button hides while the sight is up, and their battery is not to be wasted.
        if (hunter.SightState()) {
            Tap("SightButton");
        } else if (isNearTheMark && hunter.Weapon()->Sight().isCanUse()) {
            Tap("InfraredButton");
        }
        return false;
    }
    if (!hunter.SightState()) {
        // The first lesson hides the sight, and is won from the hip.
        if (!IsVisible("SightButton")) return isNearTheMark;
        if (isNearTheMark) Tap("SightButton");
        return false;
    }
    if (!std::exchange(hasZoomed_, true) && !mission_.OrgameName().empty()) ZoomIn();
    return true;
}

void Autopilot::ZoomIn() {
    constexpr float kReach = 0.2f;
    constexpr double kSeconds = 0.15;
    if (!IsVisible("ZoomThumb")) return;
    const Vec2 thumb = CenterOf("ZoomThumb");
    hands_.Drag(thumb, thumb - Vec2(0, engine::Screen::Get().Size().y * kReach), kSeconds);
}

void Autopilot::FireIfSure(const PlayerCamera& camera, Animal& animal) {
    const Prospect prospect = Foresee(mission_, camera, lead_, animal, IsThermal());
    vitalFrames_ = prospect == Prospect::Vital ? vitalFrames_ + 1 : 0;
    hitFrames_ = prospect == Prospect::Miss ? 0 : hitFrames_ + 1;
    if (vitalFrames_ < kSteadyFrames && hitFrames_ < kPatienceFrames) {
        if (++idleFrames_ > kFramesBeforeAnother) passedOver_.emplace_back(&animal);
        return;
    }

    vitalFrames_ = hitFrames_ = idleFrames_ = 0;
    Tap("ShotButton");
}

void Autopilot::PlayPlainly(Player& hunter) {
    const bool isOrganShot = !mission_.OrgameName().empty();
    const WeaponData& weapon = hunter.Weapon()->CurrentWeaponData();
    const bool wantsSight =
        isOrganShot || (!hunter.Weapon()->IsAutomatic() && weapon.numsShot <= 1);
    if (wantsSight && !hunter.SightState() && IsVisible("SightButton")) {
        LetGo();
        if (hunter.isWeaponIdle() && degreesOff_ < kNearTheMark) Tap("SightButton");
        return;
    }
    if (hunter.SightState() && isOrganShot && !std::exchange(hasZoomed_, true)) ZoomIn();
    HoldFire(hunter);
}

void Autopilot::HoldFire(Player& hunter) {
    Weapon& weapon = *hunter.Weapon();
    if (weapon.isBulletEmpty()) {
        LetGo();
        if (hunter.isWeaponIdle()) Tap("ReloadButton");
        return;
    }
    // A weapon that fires once a press is tapped again when it is ready and he has looked.
    const bool isSingle = !weapon.IsAutomatic();
    const bool isOnIt =
        quarry_ && Now() - sightedAt_ >= kReactionSeconds && degreesOff_ < kHoldWithin;
    if (!isOnIt || (trigger_ && isSingle)) return LetGo();
    if (trigger_ || !IsVisible("ShotButton")) return;
    if (isSingle && (!hunter.isWeaponIdle() || Now() - pressedAt_ < kReactionSeconds)) return;
    trigger_ = hands_.Press(CenterOf("ShotButton"));
    pressedAt_ = Now();
}

void Autopilot::LetGo() {
    if (trigger_) hands_.Release(*std::exchange(trigger_, std::nullopt));
}

Vec2 Autopilot::Wander() {
    const double since = Now() - wanderSince_;
    if (since >= kWanderSeconds) {
        wanderFrom_ = wanderTo_;
        wanderTo_ = wander_.InsideCircle() * kWanderDegrees;
        wanderSince_ = Now();
    }
    const auto share = static_cast<float>(std::min(since / kWanderSeconds, 1.0));
    return glm::mix(wanderFrom_, wanderTo_, share);
}

void Autopilot::Aim() {
    const PlayerCamera* camera = PlayerCamera::Instance();
    const auto chosen = camera && camera->AllowMove() ? Choose(*camera) : std::nullopt;
    Animal* animal = chosen ? chosen->animal : nullptr;
    if (quarry_ != animal) {
        thumb_.ForgetSwing();
        lead_ = {};
        lastSeen_ = 0;
        idleFrames_ = 0;
        sightedAt_ = Now();
        marksSeen_.clear();
    }
    quarry_ = animal;
    if (!chosen) return;

    // A plain player aims at the middle of the body, unless the mission names a part.
    const bool isAtTheBody = IsPlain() && mission_.OrgameName().empty() && !animal->IsBird();
    Vec3 mark = isAtTheBody ? animal->LookViewPosition() : chosen->mark;
    if (IsPlain()) {
        marksSeen_.push_back(mark);
        if (std::cmp_greater(marksSeen_.size(), Simulation::FramesIn(kReactionSeconds)))
            marksSeen_.pop_front();
        mark = marksSeen_.front();
    }
    const SceneObject& eye = camera->Object();
    Follow(mark, eye.Forward());
    Vec2 error = TurnTo(eye.Forward(), mark - eye.Position());
    if (IsPlain()) error += Wander() * camera->Zoom();
    degreesOff_ = glm::length(error);
    thumb_.Steer(error, camera->Zoom());
}

void Autopilot::Follow(const Vec3& mark, const Vec3& sight) {
    const double seconds = Now() - lastSeen_;
    if (lastSeen_ > 0 && seconds > 0) {
        const auto perFrame = static_cast<float>(Simulation::kFrameSeconds / seconds);
        lead_ = {(mark - lastMark_) * perFrame, (sight - lastSight_) * perFrame};
    }
    lastMark_ = mark;
    lastSight_ = sight;
    lastSeen_ = Now();
}

void Autopilot::Step() {
    Aim();
    simulation_.RunFrames();
}

void Autopilot::Tap(std::string_view button) {
    Aim();
    if (!IsVisible(button)) return simulation_.RunFrames();
    const int finger = hands_.Press(CenterOf(button));
    Aim();
    hands_.Release(finger);
}

}  // namespace

void PlayHunt(Simulation& simulation, Hands& hands, Style style) {
    const LevelData* mission = GameManger::Instance() ? Missions().CurrentLevelData() : nullptr;
    if (!mission || IsMenuScene()) throw Failure("no mission is under way");
    Autopilot(simulation, hands, *mission, style).Play();
}

}  // namespace drive
