/*
 * Turns SVG and PNG files into measures or premultiplied RGBA pixels, choosing the route by file
 * extension. Measuring an SVG reads just the attributes of its root element, while a PNG is
 * decoded in full to learn its size. Loading decodes either kind through one function, which fixes
 * the byte order that the pixel loop relies on. Failures leave as std::runtime_error.
 */
#include "engine/ui/draw/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace engine::ui {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

Surface Decode(const std::filesystem::path& file, glm::ivec2 svgSize) {
    Surface decoded;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
        decoded.reset(IsSvg(file) ? IMG_LoadSizedSVG_RW(stream, svgSize.x, svgSize.y) : IMG_LoadPNG_RW(stream));
        // The loaders above leave the stream open, so it is closed here whether or not decoding
        // worked.
        SDL_RWclose(stream);
    }
    // RGBA32 means the bytes R, G, B, A in memory on any platform, which LoadPicture needs for its
    // indices 0 to 3.
    if (decoded) decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    return decoded;
}

PictureMeasures MeasureSvg(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.child("svg");
    PictureMeasures measures{{root.attribute("width").as_float(), root.attribute("height").as_float()}};
    // A missing attribute reads as 0 and fails here. The negated test also turns away NaN.
    if (!(measures.size.x >= 1 && measures.size.y >= 1)) throw std::runtime_error("the svg needs a width and a height");

    if (const pugi::xml_attribute slice = root.attribute("data-slice")) {
        Vec4& borders = measures.borders;
        const bool read =
            !(std::istringstream(slice.value()) >> borders.x >> borders.y >> borders.z >> borders.w).fail();
        // Opposite borders must add up to less than the side: on a width of 100, 50 and 50 are
        // refused, 50 and 49 pass.
        if (!read || borders.x + borders.z >= measures.size.x || borders.y + borders.w >= measures.size.y) {
            throw std::runtime_error("data-slice needs four borders (left, top, right, bottom) that leave a middle");
        }
    }
    return measures;
}

}  // namespace

PictureMeasures MeasurePicture(const std::filesystem::path& file) {
    if (IsSvg(file)) return MeasureSvg(file);
    const Surface surface = Decode(file, {});
    if (std::max(surface->w, surface->h) > Atlas::kLargestPicture) {
        throw std::runtime_error(fmt::format("a picture's sides are limited to {} pixels", Atlas::kLargestPicture));
    }
    return {Vec2(surface->w, surface->h)};
}

Bitmap LoadPicture(const std::filesystem::path& file, Vec2 svgSize) {
    const Surface surface = Decode(file, svgSize);
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.reserve(bitmap.width * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond 4 bytes per pixel.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (const Uint8* pixel = row; pixel < row + 4 * bitmap.width; pixel += 4) {
            const int alpha = pixel[3];
            // Premultiplies the colour, and adding 127 rounds to the nearest: 201 at alpha 128
            // gives 25855 / 255 = 101, where plain division would give 100.
            bitmap.pixels.emplace_back((glm::ivec3(pixel[0], pixel[1], pixel[2]) * alpha + 127) / 255, alpha);
        }
    }
    return bitmap;
}

}  // namespace engine::ui
