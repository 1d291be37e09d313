/*
 * Takes the menus' pictures, one job per album and one picture per entry of its recipe. Shoot
 * loads the scenery and then takes one of two ways: outdoors the sitters stand on its ground and
 * are shot with it, while a portrait blurs a shot of the scenery and lays a separate shot of the
 * sitters over it. In both, Seat prepares each model, the measured bounds are joined, and ShotOf
 * derives the camera from them. Errors travel as exceptions up to the job, which ties them to the
 * recipe's entry.
 */
#include "forge/core/plan.h"

#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "forge/core/studio.h"

/// The menus' pictures: photographs of our own models in our own landscapes.
namespace forge::pictures {
namespace {

constexpr int kGroundLayer = 11;
constexpr float kFieldOfView = 26;

/// Well above the grass.
constexpr float kEyeHeight = 2.6f;

/// The share of the picture that the subject's box takes up.
constexpr float kFill = 0.9f;

struct Sitter {
    // Ties recipe keys to members; a new member needs an entry here before a recipe can set it.
    static void Describe(Description<Sitter>& type) {
        type.Field("model", &Sitter::model)
            .Field("coat", &Sitter::coat)
            .Field("horns", &Sitter::horns);
        type.Field("clip", &Sitter::clip).Field("progress", &Sitter::progress);
        type.Field("offset", &Sitter::offset).Field("angles", &Sitter::angles);
    }

    std::string model;

    /// A boss's texture, and the model that replaces its horns.
    DataNode coat;
    std::string horns;
    std::string clip;
    float progress = 0.5f;
    Vec3 offset{0};
    // The camera looks along +z, so a yaw of 180 would turn a model's +z side straight to it; 135
    // leaves it 45 degrees aside.
    Vec3 angles{0, 135, 0};
};

struct Picture {
    static void Describe(Description<Picture>& type) {
        type.Field("size", &Picture::size)
            .Field("scenery", &Picture::scenery)
            .Field("spot", &Picture::spot);
        type.Field("sitters", &Picture::sitters)
            .Field("room", &Picture::room)
            .Field("lift", &Picture::lift);
        type.Field("blur", &Picture::blur);
    }

    glm::ivec2 size{480, 744};
    std::string scenery;

    /// Where on the ground the picture is set. The camera looks along +z, as the hunter does.
    Vec2 spot{0, 0};
    std::vector<Sitter> sitters;

    /// How much further off the camera stands than it must, and how far above the middle it aims,
    /// as a share of the picture's height.
    float room = 1;
    float lift = 0;

    /// Of the scenery, in pixels, with the sitters before it in the studio's light. With 0 they
    /// stand in the scenery itself.
    float blur = 2.5f;
};

Vec3 GroundAt(Vec2 spot) {
    constexpr float kAboveAll = 200;
    // The ray starts at 200 and runs 400 down, so it finds ground between heights of 200 and -200.
    const auto hit = engine::Physics::Get().Raycast({{spot.x, kAboveAll, spot.y}, -kUp},
                                                    2 * kAboveAll, {kGroundLayer});
    if (!hit) throw std::runtime_error("there is no ground at the spot");
    return hit->point;
}

SceneObject& Seat(Studio& studio, const Sitter& sitter, Vec3 position) {
    SceneObject& object = studio.Place(sitter.model, position);
    object.SetEulerAngles(sitter.angles);
    // The old horns supply the parent, so they must go after the new ones are attached. A model
    // without a "Horns" object keeps its looks even if the recipe names some.
    if (SceneObject* own = object.Find("Horns"); own && !sitter.horns.empty()) {
        studio.Place(sitter.horns).SetParent(own->Parent(), engine::Keep::LocalPose);
        own->DestroyNow();
    }
    if (!sitter.coat.IsEmpty()) {
        // An animal's body is named after it.
        auto& body = *object.FindChild(object.name)->GetComponent<engine::Renderer>();
        body.OwnMaterial()->SetTexture("_MainTex",
                                       sitter.coat.As<std::shared_ptr<engine::Texture>>());
    }
    // Posing happens before the return, so callers measure the sitter in its final pose.
    if (!sitter.clip.empty()) Studio::Pose(object, sitter.clip, sitter.progress);
    return object;
}

Shot ShotOf(const Picture& picture, const Bounds& subject) {
    const Vec2 extents(subject.Extents());
    // The width is turned into the height it would need, and the greater demand wins. Extents of 1
    // by 1.2 in a picture of 480 by 744 give 1.55 against 1.2, so the half height is 1.55 / 0.9 =
    // 1.72 and the distance 1.72 / tan 13°, about 7.5, before the depth is added.
    const float halfHeight =
        std::max(extents.y, extents.x * picture.size.y / picture.size.x) / kFill * picture.room;
    const float distance =
        halfHeight / std::tan(glm::radians(kFieldOfView / 2)) + subject.Extents().z / 2;
    // Eye and target rise together, so the view stays level and a lift of 0.1 lowers the subject
    // by a tenth of the picture.
    const Vec3 target = subject.Center() + kUp * (2 * halfHeight * picture.lift);
    return {.eye = target - kForward * distance,
            .target = target,
            .size = picture.size,
            .fieldOfView = kFieldOfView};
}

Image ShootOutdoors(Studio& studio, const Picture& picture) {
    Bounds subject;
    for (const Sitter& sitter : picture.sitters) {
        // Outdoors only the offset's x and z count; the height comes from the ground.
        subject.Add(Studio::Measure(
            Seat(studio, sitter, GroundAt(picture.spot + Vec2(sitter.offset.x, sitter.offset.z)))));
    }
    Shot shot = ShotOf(picture, subject);
    // Rising ground could swallow the camera. Only the eye is raised, so it then looks down at the
    // target.
    shot.eye.y = std::max(shot.eye.y, GroundAt({shot.eye.x, shot.eye.z}).y + kEyeHeight);
    return studio.Shoot(shot);
}

/// A soft patch under the sitters' feet.
void AddShadow(Image& image, const Image& sitters) {
    Image patch(image.Width(), image.Height());
    int feet = 0;
    for (int y = 0; y < image.Height(); ++y) {
        // Rows count downwards, so the last hit is the lowest row with a solid pixel.
        for (int x = 0; x < image.Width(); ++x) feet = sitters.At(x, y).a > 0.5f ? y : feet;
    }
    const Vec2 size = image.Size();
    // In a picture 744 high the radius is about 30, and the patch lies about 15 above the lowest
    // row.
    const float radius = 0.04f * size.y;
    const float row = static_cast<float>(feet) - radius / 2;
    patch.Stroke({0.25f * size.x, row}, {0.75f * size.x, row}, radius, radius, Rgba(0, 0.55f));
    image.Draw(patch.Blurred(radius / 2), 0, 0);
}

Image ShootPortrait(Studio& studio, const Picture& picture) {
    // The ray needs the scenery's colliders, so this must come before Clear.
    const Vec3 eye = GroundAt(picture.spot) + kUp * kEyeHeight;
    const Shot backdrop{
        .eye = eye, .target = eye + kForward, .size = picture.size, .oversampling = 1};
    Image image = studio.Shoot(backdrop).Blurred(picture.blur);

    studio.Clear();
    // Shoot destroyed the earlier sun, so this relies on Clear having set up a new one.
    studio.Sun()->Object().SetEulerAngles({35, 25, 0});
    Bounds subject;
    for (const Sitter& sitter : picture.sitters)
        subject.Add(Studio::Measure(Seat(studio, sitter, sitter.offset)));
    Shot shot = ShotOf(picture, subject);
    // A clear background lets the blurred scenery show around the sitters.
    shot.background = Vec4(0);
    const Image sitters = studio.Shoot(shot);
    // The first sitter decides for all: without a clip there is no shadow. It is drawn before the
    // sitters so that it lies beneath them.
    if (!picture.sitters.front().clip.empty()) AddShadow(image, sitters);
    image.Draw(sitters, 0, 0);
    return image;
}

Image Shoot(Studio& studio, const Picture& picture) {
    if (picture.sitters.empty()) throw std::runtime_error("a picture needs a sitter");
    studio.Clear();
    // The studio's sun would otherwise add its light to the scenery's.
    studio.Sun()->Object().DestroyNow();
    studio.Place("Landscapes/scene_" + picture.scenery);
    return picture.blur > 0 ? ShootPortrait(studio, picture) : ShootOutdoors(studio, picture);
}

}  // namespace

void AddJobs(Plan& plan) {
    for (const std::string& album : plan.List(".")) {
        // The album's name is captured by value, as the job may run after the loop has moved on.
        plan.AddLater(album, {"animals/", "gear/", "landscapes/"}, [album](Job& job) {
            // One studio serves the whole album, which is why Shoot clears it before every
            // picture.
            Studio studio(job);
            const DataNode recipe = job.Recipe(album + ".yaml");
            for (const auto& [resource, node] : recipe.Entries()) {
                const auto picture = node.As<Picture>();
                try {
                    job.Write(resource, Shoot(studio, picture));
                } catch (const std::runtime_error& error) {
                    node.Fail(error.what());
                }
            }
        });
    }
}

}  // namespace forge::pictures
