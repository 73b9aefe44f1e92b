#pragma once

#include <memory>
#include <stdexcept>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// There is no display, or it offers no OpenGL ES 3. The text is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window with a current OpenGL ES 3 context. One at a time.
class Window {
public:
    /// An off-screen window needs no display, and is there only for its context.
    enum class Kind { OnScreen, OffScreen };

    /// Throws `DisplayError`.
    explicit Window(Kind kind);

    /// On a dense display a window has more pixels than the points in which the mouse is reported.
    glm::ivec2 Pixels() const;
    glm::ivec2 Points() const;
    bool IsMinimized() const;
    void ShowFrame();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
