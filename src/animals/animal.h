#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "animals/animal_clips.h"
#include "animals/navigation/navigation.h"
#include "animals/shot_info.h"
#include "content/data/animal_data.h"
#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"

namespace kestrova {

class AnimalDisplay;
class AnimalLoad;
class SkinnedCollisionHelper;
struct AnimalAudioData;

enum class AnimalState {
    Idle,
    Walk,
    Alert,
    Flee,
    Hit,
    Die,
    AttackRun,
    Attack,
    Bird_Fly,
    Bird_Die,
    Stun,
};

enum class MoveType { Run, Walk, Wounded };

/// Makes a model huntable: its species, health, behaviour and motion. `AnimalFactroy` makes them
/// and takes them back; a pooled one stays in `ALL`, switched off and not alive.
///
/// Its life is in animal.cpp, its motion in animal_motion.cpp and its hits in animal_hits.cpp.
class Animal final : public ListedVelmor<Animal>, public AnimalClips {
public:
    using AnimalState = kestrova::AnimalState;
    using HitResult = kestrova::HitResult;
    using ShotInfo = kestrova::ShotInfo;
    using Adjustors = std::array<std::unique_ptr<Adjustor>, 3>;

    enum Message { kAlarm, kHit, kStun };

    /// The first argument of the flight and of the charge.
    enum Start { kAnew, kResume };

    static constexpr int kGroundLayer = 11;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { drawnPose_.reset(); }
    void OnDisable() override;
    void OnDestroy() override;

    /// Takes the parts and sizes that its template names.
    void SetModel(const AnimalLoad& model);

    /// Binds the species, which must outlive the animal, and gives it full health.
    void SetAnimalData(const AnimalData* data);

    /// Never null: a default record until one is set.
    const AnimalData* CurrentAnimalData() const { return mAnimalData; }
    bool IsBird() const { return mAnimalData->animalType == AnimalData::AnimalType::Bird; }

    /// Brings a pooled animal back. The factory then gives it its record and place.
    void Recycle();

    // Behaviour.
    kestrova::StateMachine<Animal>& StateMachine() { return mStateMachine; }
    FSMState<Animal>* CurrentFSMState() const { return mStateMachine.CurrentState(); }
    bool IsIn(AnimalState state) const { return mStateMachine.CurrentStateId() == state; }
    bool isAttacking() const { return IsIn(AnimalState::Attack) || gameEnd; }
    bool isAttack() const { return isAttacking() || IsIn(AnimalState::AttackRun); }
    bool isRun() const { return IsIn(AnimalState::Flee); }

    void Notify(int messageId, const Arguments& messageParams = {});

    /// Sends the message to every listed animal.
    static void NotifyAll(int messageId);

    /// Runs for an exit, `offset` aside from the nodes on the way. The dead stay where they are.
    void Flee(int type, VectorXZ offset);
    void Fly() { mStateMachine.SetState(AnimalState::Bird_Fly); }
    void StartAttack();
    void SetGameEnd() { gameEnd = gameEnd || IsALive; }
    void InitAttackPlayer();

    /// One charge at a time, and the nearest charger goes first.
    static bool isCanStartAttack(const Animal& animal);

    // Place and size.
    Vec3 Position() const { return Object().Position(); }
    void SetPosition(const Vec3& position) { Object().SetPosition(position); }
    Vec3 CenterPosition() const { return Position() + engine::kUp * ColliderHeight; }
    Vec3 LookViewPosition() const;
    Vec3 HeadPosition() const;
    float Heading() const;
    void SetHeading(float heading);

    /// Shorter than 1 on a slope.
    VectorXZ Forward() const { return Object().Forward(); }
    const Vec3& CurrentVelocity() const { return mVelocity; }

    /// Null when it stands on none.
    Node* CurrentNode() const { return mNode; }
    void SetNode(Node* node);

    /// Puts it on a free spot of the node, facing anywhere. Without a node it stays where it is.
    void SetPlace(Node* node);
    void InitGround() { UpdateGround(); }
    void UpdateGround();
    static std::optional<engine::Hit> GetGroundPointInfo(VectorXZ pos,
                                                         engine::LayerMask layerMask = {
                                                             kGroundLayer});

    // Moves. `AnimGo` is false, and changes nothing, when no path leads to that band or node.
    void SettingMovePar(MoveType type, bool isSetInitSpeed = true);
    void SettingMovePar(MoveType type, std::unique_ptr<kestrova::Navigation> navigation);
    bool AnimGo(MoveType type, int level, VectorXZ offset = {});
    bool AnimGo(MoveType type, Node& node, VectorXZ offset = {});
    bool AnimGo(int regionIndex, MoveType type, int level, VectorXZ offset = {});
    bool AnimGo(int regionIndex, MoveType type, Node& node, VectorXZ offset = {});
    void SetAdjustor(Adjustors adjustor) { adjustors = std::move(adjustor); }
    void SetAdjustorNull() { adjustors = {}; }

    /// Both are null before the first move.
    kestrova::Navigation* Navigation() const { return mNavigation.get(); }
    Node* AnimalGoal() const { return mNavigation ? mNavigation->GoalNode() : nullptr; }

    /// Halts motion and clip for a while.
    Routine Stop1(float time);

    /// Lifts a corpse's materials clear of the ground.
    void SetAimalCover(bool Enable);

    // Hits. A shot is first recorded, and applied at once or when the kill view ends.
    /// The bounding spheres are on only while a shot casts its rays.
    static void SettingBoundEnable(bool enable);

    /// Fills `list` with the regions that the ray strikes, each once, on the body as last drawn.
    bool DoMoreDetect(const engine::Ray& ray, std::vector<HitResult>& list);

    /// Records a pellet; true when that started the kill view, which is given `list`. Organs that
    /// cannot be seen are renamed in `weaponShotInfo`.
    bool NotifyHit(WeaponShotInfo& weaponShotInfo, const std::vector<Ref<Animal>>& list,
                   bool isAutoShoot = false);
    void ProcessingHit(bool isLast);

    /// These record a kill by an explosion and in close combat, and apply either.
    void NotifyHit();
    void NotifyNearKill() { NotifyHit(); }
    void SpecialProcessingHit();

    /// The newest hit, with `isDead` the newest that did not kill; null without one. Good until the
    /// next hit.
    const ShotInfo* GetLastShotInfo(bool isDead) const;
    bool IsWound() const;
    float CurrentHealth() const { return mCurrentHealth; }
    float HealthState() const { return engine::InverseLerp(0, Health, mCurrentHealth); }

    /// Where blood is shown, and where aim-and-shoot aims.
    static Vec3 GetShowBloodHitPoint(const std::vector<HitResult>& list);
    Vec3 GetUseAutoShotingAnimalHitPosition(std::string_view bodyName, const Vec3& startPositon);

    /// Returns it to the pool after a while.
    void RecyleNearKillAnimal(float time) { StartRoutine(RecycleLater(time)); }

    /// For the developers' scripts: a flinch, and one from a wound in the leg.
    void TestNotifyHit() { mStateMachine.Notify(kHit, {0}); }
    void TestNotifyHitWalk();

    /// Parts of the model; any may be null.
    Ref<engine::Renderer> BodyRender;
    Ref<SceneObject> HeadTransform;
    Ref<engine::SphereCollider> BoundCollider;

    /// Null for a species without sounds.
    const AnimalAudioData* CurrentAnimalAudiData = nullptr;

    /// Of its footprint; half its height; half its width.
    float Radius = 0.8f;
    float ColliderHeight = 0.5f;
    float WidthRadius = 0.5f;

    int RegionIndex = 0;
    float Health = 100;
    bool IsALive = true;
    double LiveStartTime = 0;
    double DeadTime = 0;

    /// It will charge instead of fleeing.
    bool AttackPlayer = false;

    /// The mission's outcome is being decided.
    bool gameEnd = false;
    bool isShowCaseAnimal = false;
    bool IsHaveWalk = false;

    bool IsStop = true;
    bool IsNeedDecc = false;

    /// The clip's rate follows `Speed`, and is 1 at `MoveSpeed`.
    bool IsNeedUpdateSpeed = false;
    float Speed = 0;
    float MoveSpeed = 0;
    float MaxSpeed = 0;
    float AccSpeed = 0;
    float DeccSpeed = 0;
    float TurnSpeed = 0;
    float TurnAcc = 0;

private:
    static const AnimalData* DefaultData();

    void InitView();
    void ScaleSizes(float scale);
    void StartChaseMusic();

    bool Follow(MoveType type, const std::vector<Node*>& path, VectorXZ offset);
    void UpdateAnimPositon();
    VectorXZ CalcuDirection();
    void AnimTurn(float currentAngle, float targetAngle, bool isNeedDecc);
    void UpdateSpeed(float targetSpeed, float decc);

    engine::Ray RayAsDrawn(const engine::Ray& ray) const;
    bool isLastShot(const std::vector<Ref<Animal>>& list, const ShotInfo& shotInfo);
    void AnnounceHit(bool isLast);
    void MarkDead();
    Routine RecycleLater(float time);

    kestrova::StateMachine<Animal> mStateMachine{*this, static_cast<int>(AnimalState::Stun) + 1};
    const AnimalData* mAnimalData = DefaultData();
    float mCurrentHealth = 100;
    std::vector<ShotInfo> mShotInfo;
    Ref<AnimalDisplay> display_;

    std::vector<Ref<SkinnedCollisionHelper>> mSkinedCollisionHelpers;
    std::vector<Ref<engine::Collider>> antlerColliderArray;

    /// The three sizes before the species' scale.
    Vec3 modelSizes_{Radius, ColliderHeight, WidthRadius};

    /// Where it was last drawn, from its step until the end of the frame.
    std::optional<engine::Mat4> drawnPose_;

    Ref<Node> mNode;
    std::unique_ptr<kestrova::Navigation> mNavigation;
    Adjustors adjustors;
    Vec3 mVelocity{0};
    std::optional<Vec3> prePosition;

    /// The body's pitch on the slope, and how fast that is changing.
    std::optional<float> groundAngel;
    float pitchVelocity_ = 0;
};

}  // namespace kestrova
