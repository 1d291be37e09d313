#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/projector.h"
#include "engine/render/scene_lighting.h"

namespace engine {

/// Draws what one camera sees into the device's present target. It lives for one such drawing.
class CameraPass {
public:
    CameraPass(gl::Device& device, const Camera& camera, const Environment& environment,
               const Mesh& skyDome);

    void Run();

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
