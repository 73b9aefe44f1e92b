#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

/// Turns the window's events into input and application notices. The mouse is finger 0.
class EventTranslator {
public:
    /// `windowPoints` is the window's size in the units of its mouse positions.
    void Translate(const SDL_Event& event, Vec2 windowPoints);

private:
    void TranslateMouse(const SDL_Event& event, Vec2 windowPoints);
    void TranslateTouch(const SDL_TouchFingerEvent& touch);
    void TranslateWindow(int change);

    /// The system's id of each touch, at its finger's number less one; -1 where that number is free.
    std::vector<std::int64_t> touches;
};

}  // namespace engine
