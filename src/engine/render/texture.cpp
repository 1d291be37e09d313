/*
 * Holds pictures either as pixels or as a packed PNG and lists every texture that exists. The
 * public constructors delegate to the protected one, which registers the texture, and the
 * destructor takes it off the list. `Pixels` and `EditPixels` unpack once and keep the result,
 * whereas `WithPixels` unpacks for a single call unless pixels are already there. `AddTo` and
 * `MipCount` work without unpacking.
 */
#include "engine/render/texture.h"

#include <bit>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

std::vector<const Texture*>& Registry() {
    // Made by the first texture's constructor, so it outlives static textures such as those in
    // `Plain`, whose destructors still need it.
    static std::vector<const Texture*> textures;
    return textures;
}

}  // namespace

void Sampling::Describe(Description<Sampling>& type) {
    type.Field("filter", &Sampling::filter)
        .Field("wrap", &Sampling::wrap)
        .Field("mips", &Sampling::mips);
}

Texture::Texture(std::string name, glm::ivec2 size, TextureFormat format, Sampling sampling)
    : sampling(sampling), size_(size), format_(format) {
    path = std::move(name);
    Registry().push_back(this);
}

Texture::Texture(std::string name, Image image, Sampling sampling)
    : Texture(std::move(name), {image.Width(), image.Height()}, TextureFormat::RGBA32, sampling) {
    image_ = std::move(image);
}

Texture::Texture(std::string name, std::string png, std::string file, Sampling sampling)
    : Texture(std::move(name), Image::MeasurePng(png, file), TextureFormat::RGBA32, sampling) {
    png_ = std::move(png);
    file_ = std::move(file);
}

Texture::~Texture() {
    std::erase(Registry(), this);
}

std::shared_ptr<Texture> Texture::Plain(std::string_view name) {
    const auto filled = [](const char* colorName, const Color& color) {
        return std::make_shared<Texture>(colorName, Image(1, 1, color),
                                         Sampling{.filter = Filter::Nearest, .mips = false});
    };
    // Shared by all callers: an edit to one of these shows wherever it is used.
    static const std::shared_ptr<Texture> plain[] = {filled("white", kWhite),
                                                     filled("black", kBlack), filled("grey", kGrey),
                                                     filled("clear", kClear)};
    for (const auto& texture : plain) {
        if (texture->Name() == name) return texture;
    }
    return nullptr;
}

const std::vector<const Texture*>& Texture::All() {
    return Registry();
}

int Texture::MipCount() const {
    const auto longest = static_cast<unsigned>(std::max(size_.x, size_.y));
    // Counts the halvings of the longer side down to 1: 256 gives 9 levels, 300 also 9, and 1
    // gives 1.
    return sampling.mips ? static_cast<int>(std::bit_width(longest)) : 1;
}

const Image& Texture::Pixels() const {
    // A failed unpacking is kept too, so its error is logged once here, but at each call of
    // `WithPixels`.
    if (!image_) image_ = Unpack();
    return *image_;
}

bool Texture::AddTo(Fingerprint& print) const {
    print.Add(this, revision_, sampling.filter, sampling.wrap, sampling.mips);
    return true;
}

Image& Texture::EditPixels() {
    if (!image_) image_ = Unpack();
    // Counted at the call, not at the write. Whoever keeps the reference must call again before
    // later edits, or the new pixels go unnoticed.
    ++revision_;
    return *image_;
}

void Texture::WithPixels(const std::function<void(const Image&)>& use) const {
    if (image_) return use(*image_);
    // The unpacked picture is gone when `use` returns, so `use` must not keep a reference to it.
    use(Unpack());
}

Image Texture::Unpack() const {
    try {
        if (!png_.empty()) return Image::FromPng(png_, file_);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    // Also reached without a PNG, as for a render texture. The grey picture has the measured size,
    // so `Width` and `Height` stay true.
    return {size_.x, size_.y, kGrey};
}

}  // namespace engine
