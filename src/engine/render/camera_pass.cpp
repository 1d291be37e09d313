/*
 * Draws what one camera sees. Construction gathers the visible renderers, the projectors and the
 * sky into one list and sorts it; Run then clears and draws the list in that order, with shader
 * values shared through values_. Between the two, a caller can ask for a fingerprint of the view,
 * ask what the list's shaders do with depth and blending, or narrow the depth range. The items
 * point to renderers, projectors and materials without owning them, so these must live until the
 * pass has run.
 */
#include "engine/render/camera_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/core/time.h"
#include "engine/render/view_culler.h"

namespace engine {

CameraPass::CameraPass(gl::Device& device, const Camera& camera, const Environment& environment,
                       const Mesh& skyDome)
    : device_(device),
      camera_(camera),
      environment_(environment),
      skyDome_(skyDome),
      worldToClip_(camera.WorldToClip()),
      lighting_(environment, values_) {
    // The camera's place and the time are read once, here; moving the camera later does not move
    // this pass.
    values_.SetMatrix("uWorldToView", camera.WorldToView());
    values_.SetVector("uEye", Vec4(camera.Object().Position(), 1));
    values_.SetFloat("uTime", static_cast<float>(Time::Get().Now()));
    values_.SetFloat("uMagnified", ViewCuller(camera).IsMagnified() ? 1 : 0);

    CollectRenderers();
    if (!camera_.replacementShader) CollectProjectors();
    if (camera_.clear == Camera::Clear::Sky) CollectSky();
    Sort();
}

// Gathers what the picture is made from, so that two views can be compared without drawing them.
// Gives nothing when a texture, a material or the shader globals report that they could not be
// added in full, since equal prints would then prove nothing.
std::optional<Fingerprint> CameraPass::View() const {
    Fingerprint print;
    print.Add(worldToClip_, camera_.clear, camera_.background, camera_.replacementShader,
              camera_.replacementTag);
    const Environment& air = environment_;
    print.Add(air.ambient, air.groundTint, air.fog, air.fogDensity, air.fogColor, air.fogSunColor,
              air.lightmaps);
    for (const Light* light : Light::Live()) {
        // Lights that are not running are added too, with that state, so switching one on or off
        // changes the print.
        print.Add(light->IsRunning(), light->Object().LocalToWorld(), light->kind, light->color,
                  light->intensity, light->range, light->cullingMask);
    }
    bool followed = Shader::Globals().AddTo(print);
    for (const Item& item : items_) {
        const Draw& draw = item.draw;
        print.Add(item.renderer, item.projector, draw.mesh, draw.submesh, draw.level, draw.material,
                  draw.toWorld, draw.order, draw.scissor, draw.texture);
        // The address alone cannot tell that a mesh was altered in place.
        if (draw.mesh) print.Add(draw.mesh->Revision());
        // AddTo stands on the left of the &&, so it still runs after an earlier one has failed.
        if (draw.texture) followed = draw.texture->AddTo(print) && followed;
        if (const Material* material = draw.material) {
            print.Add(material->shader, material->queue, material->cull, material->depthWrite);
            followed = material->AddTo(print) && followed;
        }
        for (const Mat4& bone : draw.skin) print.Add(bone);
        if (const Renderer* renderer = item.renderer) {
            print.Add(renderer->Object().Layer(), renderer->lightmapTiling);
            if (renderer->lightmap) followed = renderer->lightmap->AddTo(print) && followed;
        }
        if (!item.projector) continue;
        print.Add(item.projector->WorldToProjector());
        for (const Bounds& shaft : item.projector->Shafts()) print.Add(shaft);
    }
    if (!followed) return std::nullopt;
    return print;
}

void CameraPass::Run() {
    Clear();
    DrawItems();
}

void CameraPass::Clear() const {
    if (camera_.clear == Camera::Clear::Depth) {
        device_.Clear(std::nullopt);
    } else if (camera_.clear != Camera::Clear::Nothing) {
        // Sky clears to the background as well, which is what shows if CollectSky finds nothing to
        // draw.
        device_.Clear(camera_.background);
    }
}

// The projector must be asked about first, as its item has no material in its draw. The sky has
// neither renderer nor projector, so it keeps its own shader even when the camera replaces the
// others.
const Shader& CameraPass::ShaderOf(const Item& item) const {
    if (item.projector) return *item.projector->material->shader;
    if (item.renderer && camera_.replacementShader) return *camera_.replacementShader;
    return *item.draw.material->shader;
}

// Squeezes the pass into a share of the depth range, where 0 is nearest and 1 farthest. For 0 to
// 0.5, a point with w = 1 gets z * 0.5 - 0.5, so -1 stays -1 and 1 becomes 0, the middle of the
// range. Call it before Run, which draws with the changed matrix, and once only: a second call
// squeezes the result of the first. It also changes what View returns.
void CameraPass::KeepDepthsWithin(float nearest, float farthest) {
    // In clip space, so that the GL's own range stays as it is: z becomes z * (far - near) + w *
    // (near + far - 1), which takes -w..w to the share.
    for (int column = 0; column < 4; ++column) {
        Vec4& values = worldToClip_[column];
        values.z = values.z * (farthest - nearest) + values.w * (nearest + farthest - 1);
    }
}

// One pass with another depth test is enough to make this false; an empty list gives true.
bool CameraPass::TestsDepthThroughout() const {
    return std::ranges::all_of(items_, [this](const Item& item) {
        return std::ranges::all_of(ShaderOf(item).Passes(), [](const ShaderPass& pass) {
            const DepthTest test = pass.state.depthTest;
            return test == DepthTest::LessEqual || test == DepthTest::Less ||
                   test == DepthTest::Equal;
        });
    });
}

bool CameraPass::IsAllSolid() const {
    return std::ranges::all_of(items_, [this](const Item& item) {
        // A projector falls only on the solid surfaces drawn before it by the same camera.
        if (item.projector) return true;
        // The sky has no renderer, so a list that holds it is never all solid.
        if (!item.renderer || item.queue >= queue::kDecal) return false;
        return std::ranges::all_of(ShaderOf(item).Passes(), [&](const ShaderPass& pass) {
            // The material's own depthWrite, when set, wins over that of the pass.
            return pass.state.blend == Blend::Off && pass.state.colorWrite &&
                   item.draw.material->depthWrite.value_or(pass.state.depthWrite);
        });
    });
}

void CameraPass::DrawItems() {
    for (const Item& item : items_) {
        if (item.renderer) lighting_.Choose(*item.renderer, item.bounds);
        if (item.projector) {
            Project(*item.projector);
        } else if (item.renderer && camera_.replacementShader) {
            DrawReplaced(item.draw);
        } else {
            DrawPasses(item.draw);
        }
    }
}

void CameraPass::CollectRenderers() {
    const ViewCuller culler(camera_);
    DrawList list{&camera_};
    for (Renderer* renderer : Renderer::Live()) {
        if (!camera_.cullingMask.Has(renderer->Object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        // The same bounds serve culling, level of detail, sorting and, later, the choice of
        // lights.
        if (!culler.Sees(*renderer, bounds)) continue;

        list.draws.clear();
        renderer->Submit(list);
        for (Draw& draw : list.draws) {
            // Drawing follows the shader pointer without a check, so nothing without a shader may
            // enter the list.
            if (!draw.material->shader) continue;
            // Every draw of one renderer takes the same level, so that layers laid on each other
            // match.
            draw.level = culler.LevelOf(*draw.mesh, draw.toWorld, bounds);
            draw.order += renderer->order;
            items_.push_back({draw, renderer, nullptr, bounds, draw.material->Queue(),
                              culler.DistanceTo(bounds)});
        }
    }
}

void CameraPass::CollectProjectors() {
    for (const Projector* projector : Projector::Live()) {
        if (!projector->material || !projector->material->shader) continue;

        // Any earlier, and its receivers would be drawn over it.
        const int place = std::max(projector->material->Queue(), queue::kDecal);
        items_.push_back({.projector = projector, .queue = place});
    }
}

void CameraPass::CollectSky() {
    const auto* skybox = camera_.Object().GetComponent<Skybox>();
    // A skybox that is disabled or has no material falls back on the environment's sky.
    const bool hasOwn = skybox && skybox->IsEnabled() && skybox->material;
    const Material* sky = hasOwn ? skybox->material.get() : environment_.sky.get();
    if (!sky || !sky->shader || camera_.orthographic) return;
    items_.push_back({.draw = {.mesh = &skyDome_, .material = sky}, .queue = sky->Queue()});
}

void CameraPass::Sort() {
    // Near to far, hidden pixels fail the depth test early; far to near, blending comes out right.
    std::ranges::stable_sort(items_, {}, [](const Item& item) {
        const bool blends = item.queue >= queue::kTransparent;
        // Order counts before queue, and queue before distance. Blended items at 5 and 20 sort as
        // -5 and -20, so the one at 20 is drawn first. Ties keep the order in which they were
        // collected.
        return std::tuple(item.draw.order, item.queue, blends ? -item.distance : item.distance);
    });
}

// Draws the solid surfaces under the projector a second time, with the projector's material. It
// walks the whole list, but its own item sorts among the decals or later, so receivers of the same
// order are already drawn.
void CameraPass::Project(const Projector& projector) {
    const Mat4 toProjector = projector.WorldToProjector();
    const std::vector<Bounds> shafts = projector.Shafts();
    values_.SetMatrix("uWorldToProjector", toProjector);

    std::vector<std::uint32_t> choice;
    for (const Item& item : items_) {
        // A material may move a solid surface among the cut-outs; only its shader says what it is.
        if (!item.renderer || item.queue >= queue::kDecal) continue;
        if (item.draw.material->shader->Queue() >= queue::kCutout) continue;
        if (projector.ignoredLayers.Has(item.renderer->Object().Layer())) continue;
        // The projector's reach is the unit cube in its own space: bounds that run from 1.2 to 1.5
        // on any axis are left out.
        if (!item.bounds.Transformed(toProjector).Overlaps({Vec3(0), Vec3(1)})) continue;

        // Where a skinned mesh's triangles are is known only to the GPU, so it is drawn whole, and
        // so is a lighter level, whose triangles the choice would not match.
        choice.clear();
        if (item.draw.skin.empty() && item.draw.level == 0) {
            ChooseTriangles(item.draw, toProjector, shafts, choice);
            // An empty choice passed on would mean the whole mesh, as it does for skinned ones, so
            // a surface with no triangle in reach must stop here.
            if (choice.empty()) continue;
        }
        // Only the material differs in the copy; the mesh, its level and its place stay those of
        // the first drawing, so the surfaces coincide.
        Draw again = item.draw;
        again.material = projector.material.get();
        // The lights chosen last were for another item, so they are chosen again for this
        // receiver.
        lighting_.Choose(*item.renderer, item.bounds);
        DrawPasses(again, choice);
    }
}

void CameraPass::DrawReplaced(const Draw& draw) {
    const Shader& shader = *camera_.replacementShader;
    const std::string& tag = camera_.replacementTag;
    for (std::size_t pass = 0; pass < shader.Passes().size(); ++pass) {
        const auto& tags = shader.Passes()[pass].tags;
        const auto own = tags.find(tag);
        // With a tag set, a pass that lacks it is skipped, whatever the material's shader says.
        // The draw keeps its own material; only the shader is another.
        if (tag.empty() || (own != tags.end() && own->second == draw.material->shader->Tag(tag))) {
            device_.Submit(draw, {shader, pass, worldToClip_, values_});
        }
    }
}

void CameraPass::DrawPasses(const Draw& draw, std::span<const std::uint32_t> choice) {
    const Shader& shader = *draw.material->shader;
    for (std::size_t pass = 0; pass < shader.Passes().size(); ++pass) {
        device_.Submit(draw, {shader, pass, worldToClip_, values_, choice});
    }
}

}  // namespace engine
