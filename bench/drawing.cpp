// What drawing costs at 1280x720. The floor is the unit of every speed figure.

#include "engine/platform/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "measurement.h"

namespace bench {
namespace {

using namespace engine;

std::shared_ptr<Material> Textured(std::string_view shader) {
    constexpr int kSide = 512;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) image.At(x, y) = Pixel::From(Color::FromHex(x * y));
    }
    auto material = Material::Make(shader);
    material->SetMainTexture(std::make_shared<Texture>("Pattern", std::move(image)));
    return material;
}

void AddMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Vec3& position,
             const Vec3& scale) {
    auto& renderer = Scene::Get().Create("Mesh").AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    renderer.Object().SetLocalPose(position, Quat(), scale);
}

/// Adds a camera that sees y from -1 to 1, and times whole frames.
void TimeFrames(benchmark::State& state) {
    auto& camera = Scene::Get().Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;

    Graphics& graphics = Graphics::Get();
    graphics.samples = 1;
    const auto draw = [&] {
        graphics.DrawOffscreen();
        graphics.Finish();
    };

    // The first frame compiles the shaders.
    draw();
    while (state.KeepRunning()) draw();
}

/// A clear and one textured, depth-tested quad over the whole screen.
void Floor(benchmark::State& state) {
    const Engine runtime({});
    AddMesh(Mesh::Shape("Quad"), Textured("Unlit/Texture"), {0, 0, 5},
            {2 * Screen::Get().Aspect(), 2, 1});
    TimeFrames(state);
}

/// About as many lit triangles as a hunt may show: 40 overlapping spheres of 1,024 each.
void Crowd(benchmark::State& state) {
    constexpr int kColumns = 8;
    constexpr int kRows = 5;
    const Engine runtime({});
    Scene::Get().Create("Sun").AddComponent<Light>();
    const auto sphere = Mesh::Shape("Sphere");
    const auto material = Textured("Diffuse");
    for (int place = 0; place < kColumns * kRows; ++place) {
        const Vec2 cell(place % kColumns, place / kColumns);
        const Vec2 seen = (cell + 0.5f) / Vec2(kColumns, kRows) * 2.0f - 1.0f;
        AddMesh(sphere, material, {seen.x * Screen::Get().Aspect(), seen.y, 5 + place}, Vec3(0.8f));
    }
    TimeFrames(state);
}

const Measurement kFloor("floor", Floor);
const Measurement kCrowd("crowd", Crowd);
const Ratio kCrowdInFloors("crowd_floors", "crowd", "floor");

}  // namespace
}  // namespace bench
