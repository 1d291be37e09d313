/*
 * Photographs engine scenes for a job. A `Studio` starts the engine with an empty, lit scene;
 * `LoadScene`, `Place` and `AddFloor` fill it, `Pose` and `Advance` choose the moment, `Measure`
 * and `Shot::Framing` find a view, and `Shoot` returns the picture. The engine reports faults to
 * its log, so a listener keeps the first one in `error_`, and `ThrowLoggedError` raises it at the
 * end of steps that run the engine.
 */
#include "forge/core/studio.h"

#include <stdexcept>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/platform/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "forge/core/shapes.h"

namespace forge {
namespace {

using engine::Camera, engine::Graphics, engine::Scene;

constexpr float kFrameSeconds = 1.0f / 60;
// Narrows the view used for framing, so that the subject fills at most about 94 percent of the
// picture.
constexpr float kFramingMargin = 1.06f;

constexpr Vec3 kSunAngles{35, 235, 0};
constexpr Color kSunColor{1, 0.9f, 0.76f};
constexpr float kSunIntensity = 1.9f;
constexpr Color kSkyLight{0.68f, 0.74f, 0.85f};
constexpr Color kGroundTint{0.85f, 0.76f, 0.56f};

Image Capture(Camera& camera, Vec4 background) {
    camera.background = Color::FromVec4(background);
    const engine::Image frame = Graphics::Get().Capture();
    Image image(frame.Width(), frame.Height());
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) image.At(x, y) = frame.At(x, y).ToColor().ToVec4();
    }
    return image;
}

/// Coverage is found from how much of a white ground shows through, whatever the shaders do to
/// alpha.
Image CaptureCutOut(Camera& camera, Vec4 background) {
    camera.clear = Camera::Clear::Color;
    // The scene must not change between the two captures, as they are compared pixel by pixel.
    Image image = Capture(camera, {0, 0, 0, 1});
    const Image onWhite = Capture(camera, Vec4(1));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Vec3 onBlack(image.At(x, y));
            const Vec3 through = Vec3(onWhite.At(x, y)) - onBlack;
            // A pixel of 0.3 on black and 0.8 on white lets 0.5 through, so its alpha is 0.5 and
            // its colour 0.3 / 0.5 = 0.6. Where the channels differ, the one that lets least
            // through decides.
            const float alpha = Clamp01(1 - std::min({through.r, through.g, through.b}));
            image.At(x, y) = Over(Unpremultiplied(Vec4(onBlack, alpha)), background);
        }
    }
    return image;
}

}  // namespace

Shot Shot::Framing(const Bounds& bounds, Vec3 from, glm::ivec2 size, float fieldOfView) {
    const Quat toView = glm::conjugate(LookRotation(-from));
    // Half the width and height of the view at a distance of 1; `fieldOfView` is the vertical
    // angle.
    const Vec2 slope = Vec2(size) / static_cast<float>(size.y) *
                       std::tan(glm::radians(fieldOfView / 2)) / kFramingMargin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec3 point = toView * (bounds.Extents() * side);
        // A corner is in view while its |x| is at most slope * (distance + z), solved here for the
        // distance. With x = 2, z = -1 and a slope of 0.5 that is 5. The corner that needs most
        // decides.
        const Vec2 needed = glm::abs(Vec2(point)) / slope - point.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    return {.eye = bounds.Center() + Direction(from) * distance,
            .target = bounds.Center(),
            .size = size,
            .fieldOfView = fieldOfView,
            .nearPlane = distance / 20};
}

// The listener is in place before the engine starts, so faults from the start are kept too and
// thrown by the next check. While one is waiting, later ones are dropped.
Studio::Studio(Job& job)
    : listener_([this](engine::Log::Level level, std::string_view line) {
          if (level == engine::Log::Level::Error && error_.empty()) error_ = line;
      }) {
    // The engine reads the shaders, not the job, so the job has to name them as something it
    // depends on.
    for (const std::filesystem::path& folder : job.ContentFolders()) {
        job.DependOnTree(folder / "Shaders");
    }
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSettings{.contentFolders = job.ContentFolders()});
    engine::ComponentRegistry::Get().skipsUnknown = true;
    Graphics::Get().samples = 1;
    Clear();
}

// Defined here because destroying `engine_` needs the complete engine type.
Studio::~Studio() = default;

void Studio::Clear() {
    // This takes the old sun along, so a new one is made below. Objects handed out earlier must
    // not be used afterwards.
    Scene::Get().DestroyAll();
    Graphics::Get().environment = {.ambient = kSkyLight, .groundTint = kGroundTint};
    SceneObject& sun = Scene::Get().Create("Sun");
    sun.SetEulerAngles(kSunAngles);
    sun_ = sun.AddComponent<engine::Light>();
    sun_->color = kSunColor;
    sun_->intensity = kSunIntensity;
}

void Studio::LoadScene(std::string_view name) {
    engine::SceneLoader::Get().Load(std::string(name));
    Advance(kFrameSeconds);
}

SceneObject& Studio::Place(std::string_view resource, Vec3 position, float yaw) {
    SceneObject* object = engine::Instantiate(resource);
    // Comes before the test for null, so that the engine's own message wins over the general one.
    ThrowLoggedError();
    if (!object) throw std::runtime_error(fmt::format("'{}' cannot be loaded", resource));
    object->SetPosition(position);
    object->SetEulerAngles({0, yaw, 0});
    return *object;
}

SceneObject& Studio::AddFloor(float radius, Vec3 color) {
    constexpr int kSides = 48;
    // The second profile point lies on the axis, so one triangle per side is left, 48 in all. A
    // lathe spins about z, hence the turn that lays the disc flat.
    Mesh disc = shapes::Lathe({{0, radius}, {0, 0}}, kSides).Transform(Rotation(kRight, -90));
    engine::MeshData data{.indices = std::move(disc.indices)};
    for (const Vertex& vertex : disc.vertices) {
        data.positions.push_back(vertex.position);
        data.normals.push_back(kUp);
        data.colors.push_back(Color::FromVec4(Vec4(color, 1)));
    }
    SceneObject& floor = Scene::Get().Create("Floor");
    auto& renderer = floor.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>(std::move(data));
    renderer.SetSharedMaterial(engine::Material::Make("Diffuse"));
    return floor;
}

engine::Light* Studio::Sun() const {
    return sun_.Get();
}

void Studio::Pose(SceneObject& object, std::string_view clip, float progress) {
    auto* player = object.GetComponentInChildren<engine::ClipPlayer>();
    engine::ClipState* state = player ? player->Play(clip) : nullptr;
    if (!state) throw std::runtime_error(fmt::format("'{}' has no clip '{}'", object.name, clip));
    state->wrap = engine::WrapMode::Hold;
    // At speed 0 a later `Advance` leaves the pose alone. `Sample` then applies it at once,
    // without running a frame.
    state->speed = 0;
    state->SetNormalizedTime(progress);
    player->Sample();
}

void Studio::Advance(float seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, and less than half a frame runs none but still
    // checks for faults.
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame) {
        engine_->Step(kFrameSeconds);
    }
    ThrowLoggedError();
}

Bounds Studio::Measure(SceneObject& object) {
    Bounds bounds;
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->IsRunning()) continue;
        if (const auto* skinned = dynamic_cast<const engine::SkinnedRenderer*>(renderer)) {
            std::vector<Vec3> positions;
            // The vertices are taken as the bones now hold them, so the box fits the current pose.
            skinned->Skin(positions);
            for (const Vec3& position : positions) bounds.Add(position);
        } else {
            bounds.Add(renderer->WorldBounds());
        }
    }
    return bounds;
}

Image Studio::Shoot(const Shot& shot) {
    // Only the new camera may draw the picture. The others stay disabled afterwards.
    for (Camera* other : Scene::Get().FindComponents<Camera>()) other->SetEnabled(false);
    SceneObject& tripod = Scene::Get().Create("Studio Camera");
    tripod.tag = "MainCamera";
    tripod.SetPosition(shot.eye);
    tripod.LookAt(shot.target, shot.up);
    auto& camera = tripod.AddComponent<Camera>();
    camera.fieldOfView = shot.fieldOfView;
    camera.nearPlane = shot.nearPlane;
    camera.farPlane = shot.farPlane;
    // Must come before the capture, which takes its size from the frame. For 480 x 270 and an
    // oversampling of 2 that is 960 x 540, shrunk again at the end.
    engine::Screen::Get().Resize(shot.size.x * shot.oversampling, shot.size.y * shot.oversampling);

    const Image image = shot.background.a < 1 ? CaptureCutOut(camera, shot.background)
                                              : Capture(camera, shot.background);
    // Comes before the check, so that a logged fault does not leave the camera in the scene.
    tripod.DestroyNow();
    ThrowLoggedError();
    return shot.oversampling > 1 ? image.Resized(shot.size.x, shot.size.y) : image;
}

void Studio::ThrowLoggedError() {
    // Taking the message clears it, so a caller that catches the fault does not meet it again.
    if (!error_.empty()) throw std::runtime_error(std::exchange(error_, {}));
}

}  // namespace forge
