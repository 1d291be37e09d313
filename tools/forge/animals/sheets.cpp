#include "forge/animals/sheets.h"

#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "forge/animals/models.h"
#include "forge/core/color.h"
#include "forge/core/sheet.h"
#include "forge/core/studio.h"

namespace forge::animals {
namespace {

/// Animals face this way so that the studio's sun lights the face and the near side.
constexpr float kYaw = 120;
constexpr float kFloorRadius = 9;

Vec3 Turned(Vec3 direction) {
    return AxisAngle(kUp, kYaw) * direction;
}

/// One animal alone in the studio.
class Sitting {
public:
    Sitting(Studio& studio, const Species& species)
        : studio_(studio), species_(species), paths_(species.name) {
        studio.Clear();
        if (species.legs) studio.AddFloor(kFloorRadius);
        animal_ = studio.Place(paths_.wrapper, Vec3(0), kYaw);
        Pose(species.legs ? "Idle1" : "Glide", 0);
    }

    void Pose(std::string_view clip, float progress) { Studio::Pose(*animal_, clip, progress); }

    /// `from` is in the animal's own space.
    Image Whole(Vec3 from, glm::ivec2 size) const {
        const float length = species_.head.ToBody(kForward).z - species_.trunk[0].forward;
        const float top = species_.legs ? Studio::Measure(*animal_).max.y : 0;
        const float height = std::max(top, length * 0.62f);
        const Vec3 middle = Turned({0, species_.legs ? height / 2 : 0, length * 0.08f});
        return Look(middle, from, height * 1.12f, size);
    }

    Image Face(Vec3 from, glm::ivec2 size) const {
        const Vec3 face = Turned(species_.head.ToBody({0, 0.05f, 0.45f}));
        return Look(face, from, species_.head.length * 1.7f, size);
    }

    /// Follows the body wherever the clip takes it.
    Image Following(Vec3 from, glm::ivec2 size) const {
        const float length = species_.head.ToBody(kForward).z - species_.trunk[0].forward;
        Vec3 middle = Node("Spine").Position() + Turned(kForward) * (length * 0.1f);
        if (species_.legs) middle.y = (middle.y + species_.Stature() * 0.6f) / 2;
        return Look(middle, from, length * 1.15f, size);
    }

    /// What the hunter sees of a leap.
    Image Onrush(glm::ivec2 size) const {
        return studio_.Shoot({.eye = Turned({0, Leap::kEyeHeight, Leap(species_).distance}),
                              .target = Node("Head").Position(),
                              .size = size,
                              .fieldOfView = 50});
    }

    /// What the hunter sees at `progress` of the camera's clip, after losing the fight.
    Image Mauling(float progress, glm::ivec2 size) {
        Pose("Attack", Lerp(Leap::kHangEnd / Leap::kSeconds, 1.0f, progress));
        SceneObject& camera = studio_.Place(paths_.attackCamera);
        camera.SetParent(&Node("Head"));
        Studio::Pose(camera, "attackCamera_" + species_.name, progress);
        return studio_.Shoot({.eye = camera.Position(),
                              .target = camera.Position() + camera.Forward(),
                              .up = camera.Up(),
                              .size = size,
                              .fieldOfView = 50});
    }

    void Wear(const std::string& texture) const {
        RendererOf(species_.name)
            .OwnMaterial()
            ->SetMainTexture(engine::Resources::Get().Load<engine::Texture>(texture));
    }

    void BecomeBoss() const {
        Wear(paths_.bossCoat);
        if (!species_.bossHorns) return;
        Node("Horns").DestroyNow();
        SceneObject& horns = studio_.Place(paths_.bossHorns);
        horns.SetParent(&Node(HornHolder(species_)), engine::Keep::LocalPose);
    }

    void ShowHeat() const {
        const engine::Renderer* organs = &RendererOf(OrganNode(species_));
        for (engine::Renderer* renderer : animal_->GetComponentsInChildren<engine::Renderer>()) {
            renderer->SetEnabled(true);
            if (renderer != organs)
                renderer->OwnMaterial()->shader = engine::Shader::Find("Custom/ThermalBody");
        }
    }

private:
    SceneObject& Node(std::string_view name) const {
        SceneObject* node = animal_->FindChild(name);
        return node ? *node : *animal_->Find(name);
    }
    engine::Renderer& RendererOf(std::string_view name) const {
        return *Node(name).GetComponent<engine::Renderer>();
    }

    Image Look(Vec3 target, Vec3 from, float viewHeight, glm::ivec2 size) const {
        constexpr float kFieldOfView = 20;
        const float distance = viewHeight / 2 / std::tan(glm::radians(kFieldOfView / 2));
        return studio_.Shoot({.eye = target + Turned(Direction(from)) * distance,
                              .target = target,
                              .size = size,
                              .fieldOfView = kFieldOfView});
    }

    Studio& studio_;
    const Species& species_;
    Paths paths_;
    engine::Ref<SceneObject> animal_;
};

const Vec3 kSide(1, 0.06f, 0);
const Vec3 kQuarter(0.7f, 0.12f, 0.75f);
const Vec3 kFront(0.04f, 0.05f, 1);

Image Portraits(Studio& studio, const Species& species) {
    const glm::ivec2 wide(610, 440);
    const glm::ivec2 narrow(360, 440);
    const glm::ivec2 square(370, 340);
    ContactSheet sheet;
    Sitting sitting(studio, species);
    sheet.Add(species.name, sitting.Whole(species.legs ? kSide : Vec3(1, 1, 0), wide));
    sheet.Add("three quarters",
              sitting.Whole(species.legs ? kQuarter : Vec3(1, -0.7f, 0.6f), {520, 440}));
    sheet.Add("front", sitting.Whole(kFront, narrow));
    sheet.Add("behind", sitting.Whole({0.45f, 0.25f, -1}, narrow));
    for (const Vec3& from : {kSide, kQuarter, kFront})
        sheet.Add("face", sitting.Face(from, square));
    if (species.wings) return sheet.Compose();

    if (species.charges) {
        for (const float time : {Leap::kHangStart, Leap::kHangEnd}) {
            sitting.Pose("Attack", time / Leap::kSeconds);
            sheet.Add("the hunter's view", sitting.Onrush(square));
        }
        sitting.Pose("Idle1", 0);
    }
    sheet.EndRow();
    sitting.Wear(Paths(species.name).mask);
    sheet.Add("hit regions", sitting.Whole(kSide, {460, 340}));
    if (!species.bossColors.empty()) {
        sitting.BecomeBoss();
        sheet.Add("boss", sitting.Whole(kQuarter, {460, 340}));
    }
    sitting.ShowHeat();
    for (const Vec3& from : {kSide, kQuarter}) sheet.Add("organs", sitting.Whole(from, {460, 340}));
    return sheet.Compose();
}

/// Every clip as a strip of frames.
Image Strips(Studio& studio, const Creature& creature) {
    constexpr int kFrames = 8;
    const glm::ivec2 size(228, 180);
    ContactSheet sheet;
    Sitting sitting(studio, creature.species);
    for (const Act& act : creature.acts) {
        const bool isFinal = act.kind == Act::Kind::Final;
        for (int frame = 0; frame < kFrames; ++frame) {
            // A fall does most of its moving early.
            const float share =
                static_cast<float>(frame) / (act.kind == Act::Kind::Loop ? kFrames : kFrames - 1);
            sitting.Pose(act.name, isFinal && frame + 1 < kFrames ? 0.04f + share * 0.6f : share);
            sheet.Add(frame == 0 ? act.name : "",
                      sitting.Following(
                          isFinal || creature.species.wings ? Vec3(1, 0.35f, 0.5f) : kSide, size));
        }
        sheet.EndRow();
    }
    for (int frame = 0; frame < kFrames && creature.species.charges; ++frame) {
        const float share = static_cast<float>(frame) / (kFrames - 1);
        sheet.Add(frame == 0 ? "attack camera" : "", sitting.Mauling(share * share, size));
    }
    return sheet.Compose();
}

}  // namespace

void AddSheets(Plan& plan, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        plan.AddSheet(name, [name](Job& job) {
            const Creature creature(LoadSpecies(job, name));
            Studio studio(job);
            job.Write(name, Portraits(studio, creature.species));
            job.Write(name + "_clips", Strips(studio, creature));
        });
    }
    plan.AddSheet("lineup", [names](Job& job) {
        Studio studio(job);
        ContactSheet sheet;
        for (const std::string& name : names) {
            const Species species = LoadSpecies(job, name);
            sheet.Add(
                name,
                Sitting(studio, species).Whole({1, species.legs ? 0.1f : 0.7f, 0.35f}, {466, 340}));
        }
        job.Write("lineup", sheet.Compose());
    });
}

}  // namespace forge::animals
