#include "engine/render/graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera_pass.h"
#include "engine/render/headless_context.h"
#include "engine/render/image_effect.h"
#include "engine/render/registration.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

using Depth = RenderTexture::Depth;

constexpr int kHardwareSamples = 4;
constexpr int kSkyRings = 24;

/// Built in, so that copying works whatever the content holds.
constexpr std::string_view kCopyShader = R"(
vertex: |
  out vec2 uv;
  void main() { uv = aUv; gl_Position = ToClip(WorldPosition()); }
fragment: |
  uniform sampler2D _MainTex;
  in vec2 uv;
  void main() { outColor = texture(_MainTex, uv); }
)";

/// Keeps the texture in `slot` while it fits the screen and `layout`, else makes a new one.
RenderTexture& FitToScreen(std::unique_ptr<RenderTexture>& slot, RenderTexture::Layout layout) {
    layout.width = Screen::Get().Width();
    layout.height = Screen::Get().Height();
    if (!slot || slot->GetLayout() != layout)
        slot = std::make_unique<RenderTexture>("Screen", layout);
    return *slot;
}

bool ClearsColor(const Camera& camera) {
    return camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color;
}

/// Of the depth buffer's range, the nearest share, which a camera drawn over another takes.
constexpr float kNearShare = 1.0f / 64;

std::vector<ImageEffect*> RunningEffects(const Camera& camera) {
    std::vector<ImageEffect*> effects = camera.Object().GetComponents<ImageEffect>();
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsRunning(); });
    return effects;
}

/// Cameras that draw into textures come first, so that the others find those up to date.
std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras = Camera::Live();
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        return std::pair(camera->target == nullptr, camera->depth);
    });
    return cameras;
}

}  // namespace

Graphics::Graphics()
    : quad_(Mesh::Shape("Quad")),
      skyDome_(MakeSphere(1, kSkyRings)),
      copying_(std::make_shared<Shader>("Copy", DataNode::Parse(kCopyShader, "Copy"))) {
    RegisterRenderTypes();
    SceneLoader::Get().cleared.Add(this, [this] { environment = {}; });
}

Graphics::~Graphics() {
    SceneLoader::Get().cleared.RemoveAll(this);
    Shader::Globals() = {};
}

gl::Device& Graphics::Device() {
    if (device_) return *device_;
    if (!HeadlessContext::IsAnyCurrent()) ownContext_ = std::make_unique<HeadlessContext>(1, 1);
    device_ = std::make_unique<gl::Device>();
    return *device_;
}

int Graphics::Samples() {
    return samples.value_or(Device().IsSoftware() ? 1 : kHardwareSamples);
}

void Graphics::DrawToWindow() {
    RenderTexture& window = FitToScreen(window_, {.depth = Depth::Buffer, .isWindow = true});
    if (Samples() > 1) {
        // Whether to multisample is known only once there is a context, and so a window, already.
        RenderTexture& frame =
            FitToScreen(offscreen_, {.depth = Depth::Buffer, .samples = Samples()});
        DrawFrame(frame);
        Blit(frame, window);
    } else {
        DrawFrame(window);
    }
    EndFrame();
}

const RenderTexture& Graphics::DrawOffscreen() {
    DrawFrame(FitToScreen(offscreen_, {.depth = Depth::Buffer, .samples = Samples()}));
    EndFrame();
    return *offscreen_;
}

Image Graphics::Capture() {
    Image image = Read(DrawOffscreen());
    for (Pixel& pixel : image.Pixels()) pixel.a = UINT8_MAX;
    return image;
}

Image Graphics::Read(const RenderTexture& texture) {
    return Device().Read(texture);
}

void Graphics::Finish() {
    Device().Finish();
}

void Graphics::DrawFrame(RenderTexture& screen) {
    drawing.Raise();
    const std::vector<Camera*> cameras = CamerasInOrder();
    const auto first = std::ranges::find(cameras, nullptr, &Camera::target);
    if (first == cameras.end() || !ClearsColor(**first)) {
        Device().SetTarget(screen);
        Device().Clear(kBlack);
    }
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        const Camera& camera = *cameras[index];
        RenderTexture& target = camera.target ? *camera.target : screen;
        if (IsPair(std::span(cameras).subspan(index))) {
            DrawPair(camera, *cameras[++index], target);
        } else {
            DrawCamera(camera, target);
        }
    }
    if (overlay) DrawOverlay(screen);
}

bool Graphics::IsPair(std::span<Camera* const> cameras) {
    if (cameras.size() < 2) return false;
    const Camera& below = *cameras[0];
    const Camera& above = *cameras[1];
    // A camera after them that keeps the depth would find it changed.
    const bool keepsDepth = cameras.size() > 2 && cameras[2]->target == below.target &&
                            cameras[2]->clear == Camera::Clear::Nothing;
    return above.target == below.target && above.clear == Camera::Clear::Depth &&
           ClearsColor(below) && !keepsDepth && RunningEffects(above).empty() &&
           RunningEffects(below).empty();
}

void Graphics::DrawPair(const Camera& below, const Camera& above, RenderTexture& target) {
    CameraPass back(Device(), below, environment, skyDome_);
    CameraPass front(Device(), above, environment, skyDome_);
    Device().SetTarget(target);
    if (!front.IsAllSolid() || !back.TestsDepthThroughout()) {
        back.Run();
        return front.Run();
    }

    // Solid surfaces above hide whatever is below them. Drawn first, in the nearest share of the
    // depth range, they leave the camera below to fail the depth test there before its pixels are
    // shaded; it finds the depth cleared everywhere else, as the camera above does, so the picture
    // comes out as if each were drawn in turn.
    back.Clear();
    front.KeepDepthsWithin(0, kNearShare);
    front.DrawItems();
    back.KeepDepthsWithin(kNearShare, 1);
    back.DrawItems();
}

void Graphics::DrawCamera(const Camera& camera, RenderTexture& target) {
    std::vector<ImageEffect*> effects = RunningEffects(camera);
    CameraPass pass(Device(), camera, environment, skyDome_);
    if (effects.empty()) {
        Device().SetTarget(target);
        return pass.Run();
    }

    ImageEffect& first = *effects.front();
    if (first.KeepsResult() && ClearsColor(camera) && !camera.keepsDepth) {
        const std::optional<Fingerprint> view = pass.View();
        Fingerprint print = view.value_or(Fingerprint());
        const bool seen = !first.view_.Update(print.Add(target.Width(), target.Height())) && view;
        if (seen && effects.size() == 1 && first.RenderAgain(target)) return;
    }

    // Effects need a picture that they can read, so the camera draws aside.
    RenderTexture::Layout layout = target.GetLayout();
    layout.isWindow = false;
    if (camera.keepsDepth) layout.depth = Depth::Readable;
    std::shared_ptr<RenderTexture> picture = pool_.Take(layout);
    Device().SetTarget(*picture);
    if (!ClearsColor(camera)) {
        Device().Clear(std::nullopt);
        target.GetLayout().isWindow ? Device().CopyFromWindow() : Blit(target, *picture);
    }
    pass.Run();
    Shader::Globals().SetTexture("_CameraDepth", picture->DepthTexture());

    for (ImageEffect* effect : std::span(effects).first(effects.size() - 1)) {
        std::shared_ptr<RenderTexture> next = Temporary(layout.width, layout.height, layout.format);
        effect->Render(*picture, *next);
        picture = std::move(next);
    }
    effects.back()->Render(*picture, target);
}

void Graphics::DrawOverlay(RenderTexture& screen) {
    DrawList list;
    overlay(list);
    if (list.draws.empty()) return;

    const Vec2 size = Screen::Get().Size();
    const Mat4 toClip = glm::orthoLH_NO(0.0f, size.x, size.y, 0.0f, -1.0f, 1.0f);
    Device().SetTarget(screen);
    for (const Draw& draw : list.draws) {
        if (!draw.material->shader) continue;
        Device().Submit(draw, {*draw.material->shader, 0, toClip, Properties(), {}, true});
    }
}

void Graphics::EndFrame() {
    pool_.EndFrame();
    counts_ = Device().EndFrame();
}

void Graphics::Blit(const Texture& source, RenderTexture& destination) {
    Blit(source, destination, copying_);
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material& material,
                    int pass) {
    Blit(source, destination, material, pass, Properties());
}

void Graphics::BlitFourTaps(const Texture& source, RenderTexture& destination,
                            const Material& material, const std::array<Vec2, 4>& offsets) {
    Mat4 taps(0);
    for (glm::length_t tap = 0; tap < 4; ++tap) {
        taps[tap] = Vec4(offsets[tap] / Vec2(source.Width(), source.Height()), 0, 0);
    }
    Properties extra;
    extra.SetMatrix("uTaps", taps);
    Blit(source, destination, material, kEveryPass, extra);
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material& material,
                    int pass, const Properties& extra) {
    // An effect that has lost its shader or its pass still lets the picture through.
    if (!material.shader || pass >= std::ssize(material.shader->Passes())) {
        return Blit(source, destination);
    }

    const Mat4 quadToClip = glm::scale(Mat4(1), Vec3(2));
    const Draw draw{.mesh = quad_.get(), .material = &material, .texture = &source};
    Device().SetTarget(destination);
    for (std::size_t index = 0; index < material.shader->Passes().size(); ++index) {
        if (pass != kEveryPass && std::cmp_not_equal(pass, index)) continue;
        Device().Submit(draw, {*material.shader, index, quadToClip, extra, {}, true});
    }
}

std::shared_ptr<RenderTexture> Graphics::Temporary(int width, int height, TextureFormat format) {
    return pool_.Take({.width = width, .height = height, .format = format});
}

}  // namespace engine
