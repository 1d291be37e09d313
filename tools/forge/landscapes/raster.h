#pragma once

#include <vector>

#include "forge/core/image.h"
#include "forge/core/mesh.h"

namespace forge::landscapes {

/// A depth buffer that meshes are drawn into without perspective: the forge's own small renderer,
/// for shadows and for the flat pictures of far trees.
class Raster {
public:
    Raster(int width, int height);

    /// `toPixels` gives x and y in pixels and a depth that grows away from the eye. Where `sprites`
    /// is given, its clear texels are holes. Where `picture` is given too, what is seen is painted
    /// into it: the texel times twice the vertex colour.
    void Draw(const Mesh& mesh, const Mat4& toPixels, const Image* sprites = nullptr,
              Image* picture = nullptr);

    /// Endless where nothing was drawn and outside the buffer.
    float Depth(glm::ivec2 pixel) const;

private:
    glm::ivec2 size_;
    std::vector<float> depths_;
};

}  // namespace forge::landscapes
