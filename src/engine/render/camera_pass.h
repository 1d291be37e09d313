#pragma once

#include <optional>
#include <vector>

#include "engine/core/fingerprint.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/projector.h"
#include "engine/render/scene_lighting.h"

namespace engine {

/// Draws what one camera sees into the device's present target. It lives for one such drawing,
/// and gathers what is to be drawn as it is made.
class CameraPass {
public:
    CameraPass(gl::Device& device, const Camera& camera, const Environment& environment,
               const Mesh& skyDome);

    /// Clears as the camera says, then draws.
    void Run();
    void Clear() const;
    void DrawItems();

    /// Whether everything it draws is solid, written in colour and depth without blending, or
    /// falls on what is.
    bool IsAllSolid() const;

    /// Whether everything it draws is hidden by what is nearer in the depth buffer.
    bool TestsDepthThroughout() const;

    /// Spreads its depths over only that share of the depth buffer's range, near to far.
    void KeepDepthsWithin(float nearest, float farthest);

    /// Of what the camera sees: what is drawn, where, with what and in which light, and from where.
    /// Motion that the shaders make from the clock is left out. None where the camera draws a
    /// render texture, which may have changed unseen.
    std::optional<Fingerprint> View() const;

private:
    /// A renderer's draw, or a projector's, or with neither the sky.
    struct Item {
        Draw draw;
        const Renderer* renderer = nullptr;
        const Projector* projector = nullptr;
        Bounds bounds;
        int queue = 0;
        float distance = 0;
    };

    void CollectRenderers();
    void CollectProjectors();
    void CollectSky();
    void Sort();
    void Project(const Projector& projector);
    void DrawReplaced(const Draw& draw);
    void DrawPasses(const Draw& draw, std::span<const std::uint32_t> choice = {});

    /// The passes that draw it: the replacement's, if any, else its material's.
    const Shader& ShaderOf(const Item& item) const;

    gl::Device& device_;
    const Camera& camera_;
    const Environment& environment_;
    const Mesh& skyDome_;
    Mat4 worldToClip_;
    Properties values_;
    SceneLighting lighting_;
    std::vector<Item> items_;
};

}  // namespace engine
