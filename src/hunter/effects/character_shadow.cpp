/*
 * Draws the registered animals along the light into a texture and projects that texture onto the
 * ground. InitShadow builds the camera and the projector on one holder object, and the register
 * and remove calls keep the list of renderers. On each late frame OnLateFrame picks the casters
 * that matter, and Fit lays camera and projector around them. The grass gets the same shadow
 * through global shader values, which therefore have to be cleared when the shadow goes.
 */
#include "hunter/effects/character_shadow.h"

#include "engine/render/view_culler.h"
#include "hunter/effects/fast_blur.h"

namespace kestrova {
namespace {

using engine::Bounds;
using engine::Camera;
using engine::LayerMask;
using engine::Renderer;
using engine::RenderTexture;

/// The picture's half-width over the casters' greatest half-size, and how much of that the beam
/// starts before their middle.
constexpr float kMargin = 1.2f;
constexpr float kLeadIn = 0.18f;

/// How far outside the view an animal may stand and still cast a shadow into it.
constexpr float kLongestShadow = 3;

/// From farther off than this seems, a hunter sees a shadow as less than a pixel high.
constexpr float kShadowRange = 45;

/// Projectors fall only on solid ground, so the grass on it looks the shadow up for itself.
void ShadeGrass(const engine::Projector* projector) {
    // Without a projector the flag goes to 0 and the texture is let go, while the matrix keeps its
    // last value.
    engine::Properties& globals = engine::Shader::Globals();
    globals.SetFloat("_Shadowed", projector ? 1 : 0);
    globals.SetTexture("_ShadowTex",
                       projector ? projector->material->GetTexture("_ShadowTex") : nullptr);
    if (projector) globals.SetMatrix("_WorldToShadow", projector->WorldToProjector());
}

}  // namespace

void CharacterShadow::Describe(Description<CharacterShadow>& type) {
    type.Field("NeedLevel", &CharacterShadow::NeedLevel)
        .Field("isUsedBlur", &CharacterShadow::isUsedBlur)
        .Field("lightTrans", &CharacterShadow::lightTrans)
        .Field("falloffTex", &CharacterShadow::falloffTex)
        .Field("mLightNess", &CharacterShadow::mLightNess)
        .Field("castingDistance", &CharacterShadow::castingDistance)
        .Field("textureSize", &CharacterShadow::textureSize)
        .Field("shadowCasterLayer", &CharacterShadow::shadowCasterLayer)
        .Field("shadowReceiverLayer", &CharacterShadow::shadowReceiverLayer);
}

void CharacterShadow::OnWake() {
    SingletonVelmor::OnWake();
    // When one of these conditions fails, `mShadowCamera` stays null, and by that the registering
    // and the frame update know that they have nothing to do.
    if (DeviceTier() >= NeedLevel && lightTrans && shadowCasterLayer != LayerMask()) InitShadow();
}

void CharacterShadow::InitShadow() {
    // A layer in both masks counts as a caster only, so the projector does not throw the shadow
    // back onto the animals that cast it.
    shadowReceiverLayer = shadowReceiverLayer & ~shadowCasterLayer;
    const auto shadowmap = std::make_shared<RenderTexture>(
        " Shadowmap", RenderTexture::Layout{.width = textureSize,
                                            .height = textureSize,
                                            .format = engine::TextureFormat::ARGB1555});

    SceneObject& holder = Object().AddChild("ShadowProjector");
    // Free of a parent, the holder does not follow this object about. It does not go away with it
    // as a child would either, so DestroyShadow removes it by hand.
    holder.SetParent(nullptr);
    holder.SetLocalEulerAngles({90, 0, 0});

    Camera& camera = holder.AddComponent<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.background = engine::kWhite;
    camera.cullingMask = shadowCasterLayer;
    camera.orthographic = true;
    camera.target = shadowmap;
    camera.replacementShader = engine::Shader::Find("Custom/Shadow");
    mShadowCamera = &camera;
    if (isUsedBlur) {
        holder.AddComponent<BlurShadow>();
    } else {
        engine::Shader::Globals().SetColor("_ShadowLightness",
                                           {mLightNess, mLightNess, mLightNess, 0});
    }

    auto& projector = holder.AddComponent<engine::Projector>();
    projector.ignoredLayers = ~shadowReceiverLayer;
    projector.material = engine::Material::Make(
        falloffTex ? "Custom/ShadowProjectorMultiply" : "Custom/ShadowProjectorMultiplyNoFallOf");
    projector.material->SetTexture("_ShadowTex", shadowmap);
    projector.material->SetTexture("_FalloffTex", falloffTex);
    mShowProjector = &projector;

    // This has to come after both parts are stored, because SetCasting does nothing while either
    // is missing.
    SetCasting(false);
}

// The shadow is taken down while the holder still exists, since RemoveShadow switches off the two
// components that stand on it.
void CharacterShadow::DestroyShadow() {
    RemoveShadow();
    if (mShadowCamera) mShadowCamera->Object().DestroyNow();
}

void CharacterShadow::SetCasting(bool isCasting) {
    if (!mShadowCamera || !mShowProjector) return;
    mShadowCamera->SetEnabled(isCasting);
    mShowProjector->SetEnabled(isCasting);
}

void CharacterShadow::RegisterShadow(Renderers renderers, bool isNeedDelete) {
    if (!mShadowCamera) return;
    // Clearing first makes the given renderers the whole list; otherwise they join those already
    // in it.
    if (isNeedDelete) mRenderList.clear();
    RegisterShadow();

    // Taking them out before adding them keeps a renderer from being listed twice when it is
    // registered again. Entries whose renderer is gone are dropped in the same pass.
    RemoveShadow(renderers);
    for (Renderer* renderer : renderers) {
        if (renderer && shadowCasterLayer.Has(renderer->Object().Layer())) {
            mRenderList.emplace_back(renderer);
        }
    }
}

void CharacterShadow::RemoveShadow(Renderers renderers) {
    std::erase_if(mRenderList, [renderers](const Ref<Renderer>& listed) {
        return !listed || std::ranges::find(renderers, listed.Get()) != renderers.end();
    });
}

void CharacterShadow::RemoveShadow() {
    SetCasting(false);
    // The globals outlast the holder. Once DestroyShadow has removed the camera, OnLateFrame
    // returns early and would no longer reset them.
    ShadeGrass(nullptr);
    mRenderList.clear();
}

void CharacterShadow::OnLateFrame() {
    if (!mShadowCamera) return;
    const std::vector<Bounds> casters = CastersInView();
    // Fit takes its centre from the boxes, so it needs at least one. With none the holder stays
    // where it was.
    if (!casters.empty()) Fit(casters);

    // With no animal to be seen, neither the animals nor the ground are drawn a second time.
    mShadowCamera->cullingMask = casters.empty() ? LayerMask() : shadowCasterLayer;
    mShowProjector->ignoredLayers = casters.empty() ? LayerMask::All() : ~shadowReceiverLayer;
    mShowProjector->casters = casters;
    ShadeGrass(casters.empty() ? nullptr : mShowProjector.Get());
}

/// Leaving out the rest gives the one animal in a telescopic sight the whole picture.
std::vector<Bounds> CharacterShadow::CastersInView() const {
    // With no main camera the distance and view tests fall away, and every running renderer that
    // has a box counts as a caster.
    std::optional<engine::ViewCuller> view;
    if (const Camera* camera = Camera::Main()) view.emplace(*camera);

    std::vector<Bounds> casters;
    for (const Ref<Renderer>& renderer : mRenderList) {
        if (!renderer || !renderer->IsRunning()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        if (view && view->SeemingDistance(bounds.Center()) > kShadowRange) continue;
        // The wider box serves the test alone: an animal 2 units beyond the edge of the view
        // passes, but its own tight box is returned, so the picture is not stretched by the
        // allowance.
        const Bounds withShadow{bounds.min - kLongestShadow, bounds.max + kLongestShadow};
        if (!view || view->Sees(*renderer, withShadow)) casters.push_back(bounds);
    }
    return casters;
}

void CharacterShadow::Fit(const std::vector<Bounds>& casters) {
    Bounds all;
    for (const Bounds& caster : casters) all.Add(caster);
    SceneObject& holder = mShadowCamera->Object();
    // Position and rotation must be set before the view matrix is taken, because the boxes below
    // are measured in the holder's own space.
    holder.SetPosition(all.Center());
    if (lightTrans) holder.SetRotation(lightTrans->Rotation());

    // Under a low sun a scattered herd reaches out of that box, most of all along the beam.
    Bounds lit;
    const engine::Mat4 toLight = engine::ViewFrom(holder);
    for (const Bounds& caster : casters) lit.Add(caster.Transformed(toLight));
    const Vec3 extents = all.Extents() * kMargin;
    // The greatest distance from the centre to either side: a box from -2 to 5 along an axis
    // reaches 5.
    const Vec3 reach = glm::max(-lit.min, lit.max);
    // The larger of two needs wins. Extents of 2, 1 and 3 grow to 2.4, 1.2 and 3.6, so the size is
    // 3.6 unless the boxes seen along the light reach farther sideways; a reach of 5 makes it 5.
    const float size = std::max({extents.x, extents.y, extents.z, reach.x, reach.y});

    // Camera and projector share one size, or the shadow would fall larger or smaller than the
    // animals that were drawn.
    mShadowCamera->orthographicSize = mShowProjector->size = size;
    mShadowCamera->farPlane = std::max(size, reach.z);
    // The holder stands amid the casters, so the camera must also see what lies behind it, as far
    // back as ahead.
    mShadowCamera->nearPlane = -mShadowCamera->farPlane;
    // The beam starts a little before the middle, or at the rearmost caster if that is farther
    // back: size 10 gives -1.8, but a box that begins at -4 moves the start to -4. It ends
    // `castingDistance` beyond the foremost one.
    mShowProjector->nearPlane = std::min(-kLeadIn * size, lit.min.z);
    mShowProjector->farPlane = lit.max.z + castingDistance;
}

}  // namespace kestrova
