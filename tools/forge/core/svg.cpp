/*
 * Parses an SVG document with librsvg, draws it through cairo into a local pixel buffer and
 * converts that into an `Image`. The C objects go straight into owning pointers, so a throw from
 * `Fail` still releases them.
 */
#include "forge/core/svg.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <librsvg/rsvg.h>

#include "engine/core/text.h"
#include "forge/core/color.h"

namespace forge {
namespace {

template <class T, class Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
    return {object, release};
}

[[noreturn]] void Fail(GError* error) {
    // Frees the error once its message has been copied into the exception. A null error is never
    // passed to `g_error_free`.
    const auto owned = Own(error, g_error_free);
    throw std::runtime_error(std::string(engine::Trim(error ? error->message : "bad SVG")));
}

}  // namespace

Image RenderSvg(std::string_view document, int width, int height) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    const auto handle =
        Own(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    if (!handle) Fail(error);

    // Cairo draws straight into this memory, so it is declared before the surface and outlives it.
    // It starts as zeros, which is fully transparent.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const auto surface =
        Own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy);
    const auto context = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(error);
    cairo_surface_flush(surface.get());

    Image image(width, height);
    for (int i = 0; i < width * height; ++i) {
        // Cairo keeps alpha in the top byte and colours already multiplied by it: half-clear white
        // is 0x80808080.
        const float alpha = static_cast<float>(pixels[i] >> 24) / 255;
        image.At(i % width, i / width) = Unpremultiplied(Rgba(pixels[i], alpha));
    }
    return image;
}

}  // namespace forge
