/*
 * Draws test lines over the main camera's picture, passes that picture through image effects, and
 * logs matrices and points. What is drawn goes through DrawLine, which projects both world ends
 * with the main camera, so without one nothing appears. The lines are asked for again in each
 * frame, whereas the matrix, scale and depth settings are made once, at start.
 */
#include "devtools/scripts/geometry_scripts.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/platform/debug_gui.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace kestrova {
namespace {

using engine::Camera;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kYellow{1, 1, 0};
constexpr float kWidthAtSquareScreen = 0.6f;
constexpr float kRingRadius = 0.1f;
constexpr int kRingSides = 24;

/// As the main camera sees it. A line with an end behind the camera is left out.
void DrawLine(const Vec3& from, const Vec3& to, const Color& color) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 first = camera->WorldToScreen(from);
    const Vec3 second = camera->WorldToScreen(to);
    // A projected point's z is its distance in front of the camera. At zero or less, x and y are
    // no use for drawing, so the whole line is dropped, not clipped.
    if (first.z <= 0 || second.z <= 0) return;
    const float height = camera->PixelSize().y;
    // The projected y counts up from the bottom, the overlay's down from the top: with a height of
    // 1080, a y of 100 becomes 980.
    engine::DebugGui::Get().Line({first.x, height - first.y}, {second.x, height - second.y}, color);
}

}  // namespace

void DepthTe::OnStart() {
    if (Camera* camera = Camera::Main()) camera->keepsDepth = true;
}

void DepthTe::Render(const engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!mat) return engine::Graphics::Get().Blit(source, destination);
    engine::Graphics::Get().Blit(source, destination, *mat);
}

void hha::Render(const engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Graphics::Get().Blit(source, destination);
}

void TestCollider::OnStart() {
    mycollider = Object().GetComponent<engine::BoxCollider>();
    if (!mycollider) Log::Error("{} has no box collider", Object().Path());
}

void TestCollider::OnFrame() {
    if (!mycollider) return;
    // In order round the top face, so that neighbours share an edge. With center (0, 1, 0) and
    // size (2, 4, 2), the corner (1, 1, -1) becomes (1, 3, -1) in the object's space.
    std::array<Vec3, 4> corners{{{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}}};
    for (Vec3& corner : corners) {
        corner = Object().PointToWorld(mycollider->center + mycollider->size * corner / 2.0f);
    }
    Log::Info("{}", FormatPoint(corners.front()));
    for (std::size_t index = 0; index < corners.size(); ++index) {
        DrawLine(corners[index], corners[(index + 1) % corners.size()], kRed);
    }
}

void TestMatrix::OnStart() {
    Log::Info("{}", FormatMatrix(Object().LocalToWorld()));
}

void TestScale::OnStart() {
    // Only x follows the screen: an aspect of 1.5 gives 0.9, while y and z become 1 whatever they
    // were.
    Object().SetLocalScale({engine::Screen::Get().Aspect() * kWidthAtSquareScreen, 1, 1});
}

void TestVector::OnFrame() {
    const Vec3 origin(0);
    DrawLine(origin, a, kRed);
    DrawLine(origin, b, kBlue);
    DrawLine(origin, engine::kUp * a.y, kYellow);
    DrawLine(origin, engine::kUp * b.y, engine::kBlack);
}

void NewBehaviourScript::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 center = camera->ViewportToWorld({0.5f, 0.5f, camera->nearPlane});
    const auto corner = [&](int side) {
        // Each side spans 360 / 24 = 15 degrees. Corner 24 is a full turn and meets corner 0,
        // which closes the ring.
        const Quat turn = engine::FromEuler({0, 0, 360.0f * static_cast<float>(side) / kRingSides});
        return center + camera->Object().DirectionToWorld(turn * engine::kUp * kRingRadius);
    };
    for (int side = 0; side < kRingSides; ++side) DrawLine(corner(side), corner(side + 1), kYellow);
}

void MatrixT::OnStart() {
    auto* renderer = debugObject ? debugObject->GetComponent<engine::Renderer>() : nullptr;
    const auto material = renderer ? renderer->OwnMaterial() : nullptr;
    const Camera* camera = Camera::Main();
    if (!material || !camera) {
        return Log::Error("{} needs a main camera and an object with a material", Object().Path());
    }
    // Applied right to left: object to world, then world to clip. A material was found only if
    // debugObject is set, so it can be used here.
    material->SetMatrix("_MATRIX_MVP", camera->WorldToClip() * debugObject->LocalToWorld());
}

std::string FormatMatrix(const engine::Mat4& matrix) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // The first index is the column, so a printed row takes one element from each of the four
        // columns.
        text += fmt::format("{}{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}", row > 0 ? "\n" : "", matrix[0][row],
                            matrix[1][row], matrix[2][row], matrix[3][row]);
    }
    return text;
}

std::string FormatPoint(const Vec3& point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

}  // namespace kestrova
