#pragma once

#include <string_view>
#include <vector>

#include "content/data/level_data.h"
#include "engine/core/curve.h"
#include "framework/core/singleton.h"

namespace engine {
class Collider;
}

namespace kestrova {

class Animal;
class LevelManager;

/// Drives the missions that are not plain hunts: waves that run or fly past the hunter, and rides
/// that carry him past one region of the layout after another.
///
/// It stands alone on its object, which is destroyed when the mission ends.
class SpecialLevelManager final : public SingletonVelmor<SpecialLevelManager> {
public:
    static void Describe(Description<SpecialLevelManager>& type);

    void SpecialLevelManagerInit(LevelManager& levelManager);
    void OnFrame() override;

    /// A ride has been under way for long enough that a zone is one which it has driven into.
    bool HeedsZones() const;

    /// The ride reaches the next region, which fills with targets.
    void TrigerNew();

    /// The ride startles animals: all of them in a hunt, and in a wave those on the node whose name
    /// is the zone's without "Tip".
    void TrigerTips(std::string_view name);

    /// The place on the camera's path over the ride's time, both 0..1.
    engine::Curve SpeedCurve{{0, 0, {}, {}}, {1, 1, {}, {}}};

private:
    void StartRide();
    void FillRegion();

    Routine WaveGenerate();
    void TestCharge(Animal& arrival);
    static Routine StartAttackWait(Ref<Animal> animal, float time);
    static Routine SetFlee(std::vector<Ref<Animal>> list, Ref<Node> node);

    /// Null until the mission starts.
    const LevelData* mission_ = nullptr;

    /// The ride's clock runs; its progress, 0..1; and the region that it has reached.
    bool isStart = false;
    float startTime = 0;
    int currentRegionIndex = 0;

    /// Game times: from which zones count, and from which an arrival may charge.
    double startNewTime = 0;
    double nextChargeTest_ = 0;
};

/// A zone across a ride, which fires once, when the vehicle enters it. With the tag "TrigerNew" it
/// begins the next region; any other startles animals.
class TrigerTips final : public Component {
public:
    void OnStart() override;

private:
    void OnEntered(engine::Collider& other);

    bool hasFired_ = false;
};

}  // namespace kestrova
