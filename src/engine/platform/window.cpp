#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// Keeps the OpenGL driver loaded until the leak check has run. Unloaded, all that its globals hold would count as lost.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr glm::ivec2 kFirstSize{540, 960};
constexpr glm::ivec2 kLeastSize{180, 240};

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER can still ask for any.
const char* DriversThatShow() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
}

/// The usual size, or as much of it as a small desktop has room for.
glm::ivec2 FirstSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFirstSize;
    const int height = std::clamp(desktop.h, kLeastSize.y, kFirstSize.y);
    return {height * kFirstSize.x / kFirstSize.y, height};
}

SDL_Window* Open(Window::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const bool shown = kind == Window::Kind::OnScreen;
    const glm::ivec2 size = shown ? FirstSize() : kLeastSize;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow("Vossel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | flags);
}

}  // namespace

Window::Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversThatShow());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind)
    : video(kind),
      window(Open(kind), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) Fail("The game needs OpenGL ES 3.0, which this display does not offer");
    SDL_SetWindowMinimumSize(window.get(), kLeastSize.x, kLeastSize.y);
    // Where there is no vertical sync to be had, the frame pacer alone keeps time.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Points() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ShowFrame() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
