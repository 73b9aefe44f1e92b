#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace engine {

/// Something a finger did. The mouse is finger 0, and also moves while it is up.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    int finger = 0;
    Vec2 position{};     ///< On the screen: pixels from the bottom left corner.
    Vec2 wheel{};        ///< Notches turned; y is positive away from the user.
    bool taken = false;  ///< Set by an overlay above the widgets, to keep a press or a wheel turn from them.
};

/// A key that went down, repeated or came up, or else a piece of typed text.
struct KeyboardEvent {
    std::optional<Key> key;
    bool down = false;
    std::string text;
};

/// The fingers and keys of this frame.
class Input {
public:
    /// Both are false while the keyboard is captured.
    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);

    /// What happened since the last frame, in order.
    static std::span<PointerEvent> PointerEvents();
    static std::span<const KeyboardEvent> KeyboardEvents();

    /// A text field captures the keyboard while it is edited, and reads KeyboardEvents().
    static void CaptureKeyboard(const void* owner);
    /// Does nothing unless `owner` has the keyboard.
    static void ReleaseKeyboard(const void* owner);
    static bool IsKeyboardCaptured();
};

/// Where a window or a script reports input. What it reports shows in Input from the start of the next frame.
class InputFeed {
public:
    static void PointerDown(int finger, Vec2 position);
    static void PointerMove(int finger, Vec2 position);
    static void PointerUp(int finger, Vec2 position);
    static void Wheel(Vec2 position, Vec2 notches);
    /// Report repeats too: text fields use them, and they do not count as new presses.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(std::string_view utf8);
    /// Lets go of every key, and cancels every finger without a click. A loss of focus does this.
    static void ReleaseAll();
};

}  // namespace engine
