/*
 * Poses animals in a studio and lays the pictures out on contact sheets. `AddSheets` registers one
 * job for each name and one for the line-up; a job loads the species, builds its `Creature` and
 * shoots it through a `Sitting`. `Portraits` gathers the stills and `Strips` the clips. A
 * `Sitting` clears the studio as it starts, so one studio serves one sitting at a time. It also
 * remembers its pose, coat and horns from shot to shot, so the order of calls decides what later
 * pictures show.
 */
#include "forge/animals/sheets.h"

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

constexpr float kFloorRadius = 9;
constexpr float kFieldOfView = 20;

/// One animal alone in the studio.
class Sitting {
public:
    // The bounds come from the meshes as built, not from the posed animal, so `Whole` frames every
    // pose of a sitting alike.
    Sitting(Studio& studio, const Creature& creature)
        : studio_(studio),
          species_(creature.species),
          paths_(species_.name),
          bounds_(Mesh(creature.skin).Append(creature.horns).Measure()) {
        studio.Clear();
        animal_ = studio.Place(paths_.wrapper);
        if (species_.legs) AddGround();
        Pose(species_.legs ? "Idle1" : "Glide", 0);
    }

    void Pose(std::string_view clip, float progress) {
        Studio::Pose(*animal_, clip, progress);
        if (shadow_) Studio::Pose(*shadow_, clip, progress);
    }

    Image Whole(Vec3 from, glm::ivec2 size) const {
        return studio_.Shoot(Shot::Framing(bounds_, from, size, kFieldOfView));
    }

    Image Face(Vec3 from, glm::ivec2 size) const {
        // `ToBody` multiplies by the head's length, so the target lies 0.45 head lengths forward
        // of the joint whatever the animal's size. A head of 0.4 m gets a view 0.68 m high.
        const Vec3 face = species_.head.ToBody({0, 0.05f, 0.45f});
        return Look(face, from, species_.head.length * 1.7f, size);
    }

    /// Follows the body wherever the clip takes it.
    Image Following(Vec3 from, glm::ivec2 size) const {
        Vec3 middle = Node("Spine").Position() + kForward * (species_.Stature() * 0.25f);
        // Halves the rise and fall of the aim, so that a crouch or a leap shows as movement within
        // the frame. With the spine at 1.0 m and a top of 1.6 m the aim is (1.0 + 0.72) / 2 = 0.86
        // m. A bird is followed all the way.
        if (species_.legs) middle.y = (middle.y + bounds_.max.y * 0.45f) / 2;
        return Look(
            middle, from,
            std::max({bounds_.Size().x, bounds_.Size().y, bounds_.Size().z * 0.96f}) * 1.05f, size);
    }

    /// What the hunter sees of a leap.
    Image Onrush(glm::ivec2 size) const {
        // The target is read from the current pose, so `Pose` has to come before this.
        return studio_.Shoot({.eye = Vec3(0, Leap::kEyeHeight, Leap(species_).distance),
                              .target = Node("Head").Position(),
                              .size = size,
                              .fieldOfView = 50});
    }

    /// What the hunter sees at `progress` of the camera's clip, after losing the fight.
    Image Mauling(float progress, glm::ivec2 size) {
        // Maps the camera's progress onto the rest of the attack: 0 is the end of the hang and 1
        // the end of the clip.
        Pose("Attack", Lerp(Leap::kHangEnd / Leap::kSeconds, 1.0f, progress));
        SceneObject& camera = studio_.Place(paths_.attackCamera);
        // Hung from the head, the camera moves with the attack; its position and axes are read
        // only after both clips are posed.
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

    // Nothing here puts the old coat or horns back, so a sitting stays a boss. Without boss horns
    // the ordinary ones remain.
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
            // Also switches on renderers that were off. The organs alone keep their own shader,
            // which sets them apart from the body.
            renderer->SetEnabled(true);
            if (renderer != organs)
                renderer->OwnMaterial()->shader = engine::Shader::Find("Custom/ThermalBody");
        }
    }

private:
    /// A flattened twin serves as the shadow, which shows when a foot is down.
    void AddGround() {
        studio_.AddFloor(kFloorRadius);
        // The lift keeps the twin clear of the floor. Squashed to a thousandth, a point 1.5 m up
        // ends at 0.0015 + 0.002 = 0.0035 m.
        shadow_ = studio_.Place(paths_.wrapper, kUp * 0.002f);
        shadow_->SetLocalScale({1, 0.001f, 1});
        const auto shade = engine::Material::Make("Unlit/Texture");
        shade->SetVector("_Color", Rgba(0x5C6648));
        shadow_->FindChild(species_.name)
            ->GetComponent<engine::Renderer>()
            ->SetSharedMaterial(shade);
        // Only the body's renderer got the flat shade, so the horns would lie on the floor in
        // their own material.
        if (species_.horns) shadow_->Find("Horns")->SetActive(false);
    }

    // The name must exist in the animal, since the result of the second search is dereferenced
    // unchecked.
    SceneObject& Node(std::string_view name) const {
        SceneObject* node = animal_->FindChild(name);
        return node ? *node : *animal_->Find(name);
    }
    engine::Renderer& RendererOf(std::string_view name) const {
        return *Node(name).GetComponent<engine::Renderer>();
    }

    Image Look(Vec3 target, Vec3 from, float viewHeight, glm::ivec2 size) const {
        // Half the view height over the tangent of half the angle: at 20 degrees the eye stands
        // about 2.84 view heights away.
        const float distance = viewHeight / 2 / std::tan(glm::radians(kFieldOfView / 2));
        return studio_.Shoot({.eye = target + Direction(from) * distance,
                              .target = target,
                              .size = size,
                              .fieldOfView = kFieldOfView});
    }

    Studio& studio_;
    // Held by reference, so the `Creature` must outlive the sitting. `paths_` is built from this
    // member and has to stay declared after it.
    const Species& species_;
    Paths paths_;
    Bounds bounds_;
    engine::Ref<SceneObject> animal_;
    engine::Ref<SceneObject> shadow_;  // Null for a bird.
};

const Vec3 kSide(1, 0.09f, 0);
const Vec3 kQuarter(0.7f, 0.12f, 0.75f);
const Vec3 kFront(0.04f, 0.05f, 1);

Image Portraits(Studio& studio, const Creature& creature) {
    const Species& species = creature.species;
    const glm::ivec2 wide(610, 440);
    const glm::ivec2 narrow(360, 440);
    const glm::ivec2 square(370, 340);
    ContactSheet sheet;
    Sitting sitting(studio, creature);
    sheet.Add(species.name, sitting.Whole(species.legs ? kSide : Vec3(1, 1, 0), wide));
    sheet.Add("three quarters",
              sitting.Whole(species.legs ? kQuarter : Vec3(1, -0.7f, 0.6f), {520, 440}));
    sheet.Add("front", sitting.Whole(kFront, narrow));
    sheet.Add("behind", sitting.Whole({0.45f, 0.25f, -1}, narrow));
    for (const Vec3& from : {kSide, kQuarter, kFront})
        sheet.Add("face", sitting.Face(from, square));
    // Birds end here, without hit regions, boss or organs.
    if (species.wings) return sheet.Compose();

    if (species.charges) {
        for (const float time : {Leap::kHangStart, Leap::kHangEnd}) {
            sitting.Pose("Attack", time / Leap::kSeconds);
            sheet.Add("the hunter's view", sitting.Onrush(square));
        }
        // Back to standing, as the shots below would otherwise keep the last pose of the leap.
        sitting.Pose("Idle1", 0);
    }
    sheet.EndRow();
    // From here on each step alters the animal for good: the boss's coat replaces the mask, and
    // the heat view comes last.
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

/// Every clip as a strip of frames, a few to each page.
std::vector<ContactSheet> Strips(Studio& studio, const Creature& creature) {
    constexpr int kFrames = 8;
    constexpr std::size_t kStripsToPage = 6;
    const glm::ivec2 size(228, 180);
    std::vector<ContactSheet> pages;
    Sitting sitting(studio, creature);
    for (std::size_t index = 0; index < creature.acts.size(); ++index) {
        const Act& act = creature.acts[index];
        // Acts 0 to 5 share the first page and act 6 opens the second.
        ContactSheet& sheet = index % kStripsToPage == 0 ? pages.emplace_back() : pages.back();
        const bool isFinal = act.kind == Act::Kind::Final;
        // A loop divides by 8 and stops at 7/8, because its end would repeat its start; other
        // clips divide by 7 and reach 1.
        for (int frame = 0; frame < kFrames; ++frame) {
            // A fall does most of its moving early.
            const float share =
                static_cast<float>(frame) / (act.kind == Act::Kind::Loop ? kFrames : kFrames - 1);
            // The first seven frames of a final act run from 0.04 to about 0.55, and the eighth
            // jumps to the end.
            sitting.Pose(act.name, isFinal && frame + 1 < kFrames ? 0.04f + share * 0.6f : share);
            sheet.Add(frame == 0 ? act.name : "",
                      sitting.Following(
                          isFinal || creature.species.wings ? Vec3(1, 0.35f, 0.5f) : kSide, size));
        }
        sheet.EndRow();
    }
    // Goes below the last strip, so there must be at least one act. Squaring the share crowds the
    // frames towards the start: the second is at 1/49, the seventh at 36/49.
    for (int frame = 0; frame < kFrames && creature.species.charges; ++frame) {
        const float share = static_cast<float>(frame) / (kFrames - 1);
        pages.back().Add(frame == 0 ? "attack camera" : "", sitting.Mauling(share * share, size));
    }
    return pages;
}

}  // namespace

void AddSheets(Plan& plan, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The job holds its own copy of the name and does not depend on the caller's list.
        plan.AddSheet(name, [name](Job& job) {
            const Creature creature(LoadSpecies(job, name));
            Studio studio(job);
            job.Write(name, Portraits(studio, creature));
            int number = 0;
            for (const ContactSheet& page : Strips(studio, creature)) {
                job.Write(name + "_clips_" + std::to_string(++number), page.Compose());
            }
        });
    }
    plan.AddSheet("lineup", [names](Job& job) {
        Studio studio(job);
        ContactSheet sheet;
        for (const std::string& name : names) {
            const Creature creature(LoadSpecies(job, name));
            // The sitting is a temporary that ends with its picture, before its `Creature` goes;
            // the next one clears the studio.
            sheet.Add(name, Sitting(studio, creature)
                                .Whole({1, creature.species.legs ? 0.1f : 0.7f, 0.2f}, {466, 340}));
        }
        job.Write("lineup", sheet.Compose());
    });
}

}  // namespace forge::animals
