/*
 * Takes a weapon out of the hunter's hands for an errand and brings it back. Out rewinds the
 * take-out clip and then moves on to hiding, the grenade or the goggles; the last two end in In,
 * which plays the clip forward and goes to Idle, or to Load if the gun is empty. Whether the
 * hunter was aiming travels with each step, so that the sight can be raised again at the end.
 * State arguments are read by position, so a sender's list must match the order in which the next
 * Enter reads it.
 */
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/layers.h"
#include "framework/ui/widgets/black_fade.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/effects/stun_grenade.h"
#include "hunter/weapons/weapon_states.h"

namespace kestrova {
namespace {

/// Without a wait for the sight, putting away runs a little ahead of its time.
constexpr float kHaste = 1.1f;
constexpr float kQuickestSightTime = 0.1f;

constexpr float kReleaseTime = 0.8f;
constexpr float kThrowImpulse = 15;
constexpr float kLobImpulse = 3;
constexpr float kGrenadeFlyTime = 1.5f;

/// Where the goggles' clip is played, in the camera's space, and how far in it dims the view.
constexpr Vec3 kGogglesPosition{0.1965f, -0.08692658f, 0.5546519f};
constexpr Vec3 kGogglesAngles{355.065f, 359.8572f, 359.2187f};
constexpr float kDimmingStart = 0.6f;

/// Around an errand the sight moves at twice its usual pace.
float QuickSightTime(const WeaponData& data) {
    // An animTime of 0.5 gives 0.25 s, and one of 0.1 is held at 0.1 s. The result must stay above
    // 0: WeaponOut starts its delayed rewind only when this wait runs out.
    return std::max(data.animTime / 2, kQuickestSightTime);
}

/// Shows `object` at the model's point of that name, or at its origin without one.
void Hold(SceneObject& object, SceneObject& model, std::string_view pointName) {
    SceneObject* point = model.Find(pointName);
    object.SetParent(point ? point : &model, engine::Keep::LocalPose);
    // The pose is set after the parent because it is relative to it.
    object.SetLocalPose(Vec3(0), {}, Vec3(1));
    object.SetLayerWithChildren(layer::kWeapon);
    object.SetActive(true);
}

/// Out of view, until the hunter calls for it.
class WeaponNone final : public FirearmState {
public:
    using FirearmState::FirearmState;

    void Enter(StateId) override { Clips().Freeze(Clip::TakeOut); }

    void Update() override {
        if (IsPressed(Input::WeaponIn)) SetState(WeaponState::In);
    }
};

class WeaponIn final : public FirearmState {
public:
    using FirearmState::FirearmState;

    void Enter(StateId previous) override { Enter(previous, {}); }

    void Enter(StateId, const Arguments& list) override {
        aiming_ = list.Get<bool>(0);
        Gun().ReturnShotPosition();
        // Of the states here only the goggles send a second value, the seconds that the clip is to
        // last.
        Clips().PlayAnim(Clip::TakeOut, Clips().SpeedToLast(Clip::TakeOut, list.Get<float>(1)));
    }

    void Update() override {
        if (!Clips().IsAnimDone()) return;
        // An empty gun is loaded before the sight goes up; Load gets the aim and raises the sight
        // when its work is done.
        if (Gun().isBulletEmpty()) return SetState(WeaponState::Load, {aiming_});
        SetState(WeaponState::Idle);
        if (aiming_) Hunter().ReturnToSight(QuickSightTime(Data()));
    }
};

class WeaponOut final : public FirearmState {
public:
    using FirearmState::FirearmState;

    void Enter(StateId, const Arguments& list) override {
        time = list.Get<float>(0);
        errand_ = list.Get<WeaponErrand>(1);
        aiming_ = list.Get<bool>(2);
        // This replaces the time from the list, so it must come before any rewind, which reads it.
        if (errand_ == WeaponErrand::Goggles) SharePutOnTime();

        waitTime = aiming_ ? QuickSightTime(Data()) : 0;
        // An aimed gun waits for the sight to come down, and Update starts its rewind.
        if (!aiming_) Rewind(kHaste);
    }

    void Update() override {
        if (waitTime > 0) {
            waitTime -= engine::Time::Get().Delta();
            // The end of the rewind is not asked for until the next frame, when the clip is under
            // way.
            if (waitTime <= 0) Rewind(1);
        } else if (Clips().IsReWindAnimDone()) {
            RunErrand();
        }
    }

private:
    /// Putting away, putting on and taking out share the goggles' time as their clips' lengths do.
    void SharePutOnTime() {
        const float total = Gun().CurrentNightVisionData().PutOnTime;
        const float takeOut = Clips().GetAnimLength(Clip::TakeOut);
        // The take-out clip counts twice, once rewound and once forward. With clips of 1 s and 2 s
        // and a total of 2 s, putting away gets 2 * 1 / 4 = 0.5 s, the goggles 1 s and taking out
        // 0.5 s. If the clips have no length, the goggles get the whole total.
        const float allClips = 2 * takeOut + Clips().GetAnimLength(Clip::Telescope);
        time = allClips > 0 ? total * takeOut / allClips : 0;
        telescopeTime = total - 2 * time;
    }

    void Rewind(float haste) {
        Clips().RewindAnim(Clip::TakeOut, haste * Clips().SpeedToLast(Clip::TakeOut, time));
    }

    void RunErrand() {
        switch (errand_) {
            case WeaponErrand::None: return SetState(WeaponState::None);
            case WeaponErrand::Grenade: return SetState(WeaponState::ThrowGrenade, {aiming_});
            case WeaponErrand::Goggles:
                // The last value is passed through to In, so that taking out lasts as long as
                // putting away.
                return SetState(WeaponState::NightVisionUse, {aiming_, telescopeTime, time});
        }
    }

    WeaponErrand errand_ = WeaponErrand::None;
    float time = 0;
    float waitTime = 0;
    float telescopeTime = 0;
};

class ThrowGrenade final : public FirearmState {
public:
    using FirearmState::FirearmState;

    void Enter(StateId, const Arguments& list) override {
        aiming_ = list.Get<bool>(0);
        Clips().PlayAnim(Clip::Stungrenade);
        heldTime_ = 0;
        // Either part may be null if the pool gives none; the clip still plays to its end and the
        // gun comes back.
        body_ = Take(StungrenadeControl::grenadeBody, "stungrenade_body_M");
        ring_ = Take(StungrenadeControl::grenadeRing, "stungrenade_ring_M");
    }

    void Update() override {
        heldTime_ += engine::Time::Get().Delta();
        const bool isDone = Clips().IsAnimDone();
        // A clip shorter than the release time still throws at its end. This must come before the
        // change of state, because Exit returns a body that is still held to the pool.
        if (body_ && (heldTime_ >= kReleaseTime || isDone)) Throw();
        if (isDone) SetState(WeaponState::In, {aiming_});
    }

    /// What is still in the hand was not thrown.
    void Exit(StateId) override {
        if (ring_) ReturnToPool(std::exchange(ring_, nullptr), StungrenadeControl::grenadeRing);
        if (body_) ReturnToPool(std::exchange(body_, nullptr), StungrenadeControl::grenadeBody);
    }

private:
    SceneObject* Take(std::string_view name, std::string_view pointName) const {
        SceneObject* object = TakeFromPool(name);
        if (!object) return nullptr;
        // While it is kinematic, physics cannot pull it out of the hand; Throw lifts this.
        if (auto* rigid = object->GetComponent<engine::RigidBody>()) rigid->SetKinematic(true);
        Hold(*object, Gun().Object(), pointName);
        return object;
    }

    void Throw() {
        // The caller has checked that there is a body. Emptying the member keeps Exit from pooling
        // a grenade in flight, and the ring, now the body's child, leaves with it.
        SceneObject& body = *std::exchange(body_, nullptr);
        if (ring_) std::exchange(ring_, nullptr)->SetParent(&body);

        // In flight the scenery must be able to hide it.
        body.SetParent(nullptr);
        body.SetLayerWithChildren(0);

        auto& rigid = body.GetOrAddComponent<engine::RigidBody>();
        // A kinematic body ignores impulses, so this comes first. With a level view the push is 15
        // forward and 3 up, about 11 degrees above the horizon.
        rigid.SetKinematic(false);
        rigid.AddImpulse(PlayerCamera::Instance()->Object().Forward() * kThrowImpulse +
                         engine::kUp * kLobImpulse);
        body.GetOrAddComponent<StungrenadeControl>().Init(kGrenadeFlyTime);
    }

    Ref<SceneObject> body_;
    Ref<SceneObject> ring_;
    float heldTime_ = 0;
};

class NightVisionUse final : public FirearmState {
public:
    using FirearmState::FirearmState;

    void Enter(StateId, const Arguments& list) override {
        aiming_ = list.Get<bool>(0);
        weaponinTime = list.Get<float>(2);
        Clips().PlayAnim(Clip::Telescope, Clips().SpeedToLast(Clip::Telescope, list.Get<float>(1)),
                         engine::WrapMode::Once);
        MoveToGogglesPose();

        goggles_ = Gun().SightVisionObject();
        if (goggles_) Hold(*goggles_, Gun().Object(), "telescopeParent");
    }

    void Update() override {
        if (Clips().IsAnimDone()) {
            SetState(WeaponState::In, {aiming_, weaponinTime});
            // The thermal view comes on only when the clip has run out; leaving the state sooner
            // does not start it.
            Gun().Sight().SightInfraredEnable(true);
        } else if (Clips().Progress() > kDimmingStart) {
            Dim(true);
        }
    }

    // Undoes the dimming, the goggles and the moved root, whether or not the clip was finished.
    void Exit(StateId) override {
        Dim(false);
        if (goggles_) goggles_->SetActive(false);
        Gun().ReturnShotPosition();
    }

private:
    /// It is the object that plays the clip which must stand there, be that the root or a child.
    void MoveToGogglesPose() const {
        SceneObject& root = Gun().Object();
        const SceneObject& holder = Clips().Holder() ? *Clips().Holder() : root;
        // The root gets the goggles' turn with the holder's own turn relative to the root taken
        // out, so the holder ends up at exactly those angles. If the holder is the root, the two
        // rotations cancel and the offset is zero. Both values are measured before the root moves.
        const Quat turn =
            engine::FromEuler(kGogglesAngles) * glm::conjugate(holder.Rotation()) * root.Rotation();
        const Vec3 offset = root.DirectionToLocal(holder.Position() - root.Position());
        root.SetLocalRotation(turn);
        root.SetLocalPosition(kGogglesPosition - turn * offset);
    }

    void Dim(bool isOn) {
        // Update asks for this on each frame late in the clip, but the overlay is touched only on
        // a change. An Exit before the dimming therefore leaves it alone.
        if (std::exchange(isDimmed_, isOn) == isOn) return;
        if (auto* overlay = BlackAnimFadeInOutControl::Instance()) overlay->SetActive(isOn);
    }

    Ref<SceneObject> goggles_;
    float weaponinTime = 0;
    bool isDimmed_ = false;
};

}  // namespace

// In leads to Idle and Load, so the machine needs AddHandlingStates as well.
void AddErrandStates(StateMachine<Weapon>& machine) {
    Weapon& gun = machine.BaseObject();
    machine.AddState(std::make_unique<WeaponNone>(gun), WeaponState::None);
    machine.AddState(std::make_unique<WeaponIn>(gun), WeaponState::In);
    machine.AddState(std::make_unique<WeaponOut>(gun), WeaponState::Out);
    machine.AddState(std::make_unique<ThrowGrenade>(gun), WeaponState::ThrowGrenade);
    machine.AddState(std::make_unique<NightVisionUse>(gun), WeaponState::NightVisionUse);
}

}  // namespace kestrova
