#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/description.h"
#include "engine/core/fingerprint.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/resources/resources.h"

namespace engine {

/// `Bilinear` reads the nearest mip level; `Trilinear` blends two, which is dear without a GPU.
enum class Filter { Nearest, Bilinear, Trilinear };

enum class TextureFormat { RGBA32, ARGB1555, Depth24 };

/// How a texture is read. It may be changed at any time.
struct Sampling {
    static void Describe(Description<Sampling>& type);

    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Repeat;
    bool mips = true;

    friend bool operator==(const Sampling&, const Sampling&) = default;
};

/// A picture that shaders can read, shared by whoever shows it.
class Texture : public Resource, public Tracked {
public:
    Texture(std::string name, Image image, Sampling sampling = {});

    /// Keeps the PNG packed until its pixels are needed. Throws a `DataError` naming `file` when it
    /// is not a whole PNG; damage further in is logged at unpacking and leaves the picture grey.
    Texture(std::string name, std::string png, std::string file, Sampling sampling = {});
    ~Texture() override;

    /// "white", "black", "grey" or "clear"; null for any other name.
    static std::shared_ptr<Texture> Plain(std::string_view name);

    /// Every texture that exists, render textures included.
    static const std::vector<const Texture*>& All();

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    TextureFormat Format() const { return format_; }
    int MipCount() const;

    /// The picture, which stays in memory from the first call on. For what has been drawn into a
    /// render texture, see `Graphics::Read`.
    const Image& Pixels() const;
    Color Sample(const Vec2& uv) const { return Pixels().Sample(uv, sampling.wrap); }

    /// The picture, to be changed in place; it is sent to the GPU again at the next draw.
    Image& EditPixels();

    /// Lends the picture to `use` without keeping it unpacked afterwards.
    void WithPixels(const std::function<void(const Image&)>& use) const;

    /// Counts changes to the pixels.
    int Revision() const { return revision_; }

    /// Adds itself, its revision and its sampling to `print`. Answers false for a render texture,
    /// whose pixels no revision follows.
    virtual bool AddTo(Fingerprint& print) const;

    Sampling sampling;

protected:
    Texture(std::string name, glm::ivec2 size, TextureFormat format, Sampling sampling);

private:
    Image Unpack() const;

    glm::ivec2 size_;
    TextureFormat format_;
    std::string png_;
    std::string file_;
    mutable std::optional<Image> image_;
    int revision_ = 0;
};

}  // namespace engine
