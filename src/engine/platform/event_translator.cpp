/*
 * Turns SDL events into calls on InputFeed and App. Translate sorts them by type: keys are mapped
 * to the engine's own, mouse and touch positions become screen positions, and window changes
 * become focus and pause. The one state kept between events is the list of touches, which gives
 * each finger a steady number from press to release and is emptied when the window loses focus.
 */
#include "engine/platform/event_translator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

constexpr int kMouse = 0;
constexpr std::int64_t kFree = -1;

/// From fractions of the window, counted from its top left corner.
Vec2 OnScreen(Vec2 fraction) {
    // Screen positions count from the bottom, so y is flipped: (0.25, 0.25) on a screen of 800 by
    // 600 becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

// Goes by the key's symbol in the user's layout, not by its place on the keyboard. The ranges need
// the letters and digits of Key to stand in order.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    // SDL puts the keypad's 0 after its 9, so 0 needs a case of its own below. Keypad 3 is 2 past
    // keypad 1 and gives Digit3.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return KeyAfter(Key::Digit1, code - SDLK_KP_1);
    switch (code) {
        case SDLK_KP_0: return Key::Digit0;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_RALT: return Key::RightAlt;
        default: return std::nullopt;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Keys without a counterpart are dropped. SDL's repeats for a held key are key-down events too
    // and are passed on as such.
    if (key) event.type == SDL_KEYDOWN ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, Vec2 windowPoints) {
    switch (event.type) {
        case SDL_QUIT: return App::RequestQuit();
        case SDL_WINDOWEVENT: return TranslateWindow(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateTouch(event.tfinger);
        // Takes in the remaining event types as well; TranslateMouse does nothing with those that
        // it does not know.
        default: return TranslateMouse(event, windowPoints);
    }
}

void EventTranslator::TranslateMouse(const SDL_Event& event, Vec2 windowPoints) {
    // Aims at the middle of the point under the mouse, which keeps the first and last ones within
    // the screen: in a height of 600, y 0 gives 599.5/600 from the bottom and y 599 gives 0.5/600.
    // The window's size must not be 0.
    const auto at = [&](int x, int y) { return OnScreen((Vec2(x, y) + 0.5f) / windowPoints); };
    if (event.type == SDL_MOUSEMOTION) {
        InputFeed::PointerMove(kMouse, at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        InputFeed::Wheel(at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        InputFeed::PointerDown(kMouse, at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        InputFeed::PointerUp(kMouse, at(event.button.x, event.button.y));
    }
}

void EventTranslator::TranslateTouch(const SDL_TouchFingerEvent& touch) {
    const bool isNew = touch.type == SDL_FINGERDOWN;
    // Room is made before the search, so that a new touch finds a place and the iterator stays
    // valid.
    if (isNew && std::ranges::count(touches, kFree) == 0) touches.push_back(kFree);
    // A new touch takes the lowest free number. If touches 7 and 9 are fingers 1 and 2 and 7
    // lifts, the next touch becomes finger 1 while 9 remains finger 2.
    const auto slot = std::ranges::find(touches, isNew ? kFree : touch.fingerId);
    // A move or release can come from a touch that is no longer listed, such as one held while
    // focus was lost.
    if (slot == touches.end()) return;

    const int finger = 1 + static_cast<int>(slot - touches.begin());
    const Vec2 position = OnScreen({touch.x, touch.y});
    *slot = touch.type == SDL_FINGERUP ? kFree : touch.fingerId;
    switch (touch.type) {
        case SDL_FINGERDOWN: return InputFeed::PointerDown(finger, position);
        case SDL_FINGERUP: return InputFeed::PointerUp(finger, position);
        default: return InputFeed::PointerMove(finger, position);
    }
}

void EventTranslator::TranslateWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return App::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Fingers still down are forgotten along with the input released below, so their later
            // moves are ignored until they press anew.
            touches.clear();
            InputFeed::ReleaseAll();
            return App::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return App::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return App::SetPaused(false);
        default: return;
    }
}

}  // namespace engine
