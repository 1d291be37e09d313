#pragma once

#include <string>
#include <vector>

#include "animals/navigation/node.h"
#include "engine/render/mesh_renderer.h"

namespace kestrova {

/// Keeps its object's skinned renderer at hand.
class BoneTest final : public Component {
public:
    void OnStart() override { skin = Object().GetComponent<engine::SkinnedRenderer>(); }

    Ref<engine::SkinnedRenderer> skin;
};

/// Plays "Run", and hides its object in the sixth frame.
class TestAnim final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    int index = 0;
};

/// Two buttons that hit every animal, to make it run or limp.
class TestAnim1 final : public Component {
public:
    void OnFrame() override;
};

/// Logs each of the clips that its object lacks.
class TestAnimals final : public Component {
public:
    static void Describe(Description<TestAnimals>& type) {
        type.Field("AnimlName", &TestAnimals::AnimlName);
    }

    void OnStart() override;

    std::vector<std::string> AnimlName{"Breathe_Heartbeat",
                                       "DeathFront",
                                       "DeathLeft",
                                       "DeathRight",
                                       "HitToRun",
                                       "HitToWound",
                                       "Idle1",
                                       "Idle2",
                                       "Idle3",
                                       "Idle4",
                                       "IdleToWalk",
                                       "Run",
                                       "RunDeath",
                                       "RunDeathHeadLeft",
                                       "RunDeathHeadRight",
                                       "RunHitToWounded",
                                       "HitToRun",
                                       "Vigilance",
                                       "VigilanceToDeath",
                                       "Walk",
                                       "WalkToIdle",
                                       "WoundedWalkHitReact",
                                       "WoundedWalk",
                                       "fly",
                                       "Glide",
                                       "HitToDrop",
                                       "Impact",
                                       "Drop",
                                       "Attack",
                                       "AttackDeath"};
};

/// Writes "Info.txt" in the data folder: the nodes of each region, and every way to an exit.
class TestPath final : public Component {
public:
    void OnStart() override;
};

/// Logs the cheapest way between two nodes, either of which may be null.
class TestTouch final : public Component {
public:
    static void Describe(Description<TestTouch>& type) {
        type.Field("start", &TestTouch::start).Field("end", &TestTouch::end);
    }

    void OnStart() override;
    void OnFrame() override;

    Ref<Node> start;
    Ref<Node> end;
};

}  // namespace kestrova
