/*
 * Renders one picture into a target of the screen's size and reads it back into memory, ready to
 * be written as a PNG. `TakeScreenshot` needs its window's GL context before anything else, then
 * draws, resolves and reads in that order; `SavePng` needs no context.
 */
#include "engine/platform/screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw/frame_drawer.h"
#include "engine/render/draw/smooth_target.h"

namespace engine {
namespace {

struct OffScreenWindow {
    Window window{Window::Kind::OffScreen};
};

ui::Bitmap ReadPicture(int width, int height) {
    ui::Bitmap picture{width, height, std::vector<glm::u8vec4>(static_cast<std::size_t>(width) * height)};
    // Four bytes a pixel fit GL's default row alignment of 4, so rows have no padding at any
    // width.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    // GL hands over the bottom row first. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace

Screenshot TakeScreenshot() {
    Static<OffScreenWindow>();
    const SmoothTarget target(Screen::Width(), Screen::Height());
    target.Bind();
    FrameDrawer& drawer = Static<FrameDrawer>();
    drawer.Draw();
    target.Resolve();

    Screenshot shot{ReadPicture(Screen::Width(), Screen::Height()), drawer.Stats()};
    // Asked after the reading, so that a failure there counts as well.
    if (const GLenum error = glGetError())
        throw std::runtime_error(fmt::format("Drawing failed with GL error {:#x}", error));
    return shot;
}

void SavePng(const ui::Bitmap& picture, const std::filesystem::path& file) {
    // SDL only reads the pixels.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {} ({})", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
