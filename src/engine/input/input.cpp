/*
 * Collects input as it is reported and hands it out a frame at a time. InputFeed appends to
 * `reported`; in the input stage BeginFrame swaps that into `current` and works out the key
 * states, which Input then answers from until the next swap. `keysDown` and `fingersDown` follow
 * the reports at once, ahead of the frame. The shared state joins the input stage when it is first
 * used.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/app.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

struct Events {
    std::vector<PointerEvent> pointer;
    std::vector<KeyboardEvent> keyboard;
};

struct InputState : Tracked {
    InputState() {
        OnFrame(FrameStage::Input).Add(this, &InputState::BeginFrame);
        App::FocusChanged().Add(this, [](bool focused) {
            if (!focused) InputFeed::ReleaseAll();
        });
    }

    void BeginFrame() {
        std::swap(current, reported);
        reported.pointer.clear();
        reported.keyboard.clear();
        capturedThisFrame = keyboardOwner != nullptr;

        pressed.reset();
        // Starts from the keys held before this frame's events. If Ctrl was down and this frame
        // brings C down and Ctrl up, the result is Ctrl and C, so the shortcut still works.
        heldThisFrame = held;
        for (const KeyboardEvent& event : current.keyboard) {
            if (!event.key) continue;
            // A repeat finds the key already held, and so is no new press.
            if (event.down && !held[Bit(*event.key)]) pressed.set(Bit(*event.key));
            held[Bit(*event.key)] = event.down;
        }
        // A chord struck and let go within one frame still counts as held in it.
        heldThisFrame = pressed.any() ? heldThisFrame | pressed : held;
    }

    Events reported;
    Events current;
    std::vector<int> fingersDown;
    Keys keysDown;  ///< As reported.
    Keys held;      ///< After this frame's events.
    Keys heldThisFrame;
    Keys pressed;
    // Only compared, never dereferenced.
    const void* keyboardOwner = nullptr;
    /// Outlasts the owner until the frame ends, so that the key which closes a field goes no further.
    bool capturedThisFrame = false;
};

InputState& State() {
    return Static<InputState>();
}

void Report(PointerEvent::Kind kind, int finger, Vec2 position, Vec2 wheel = {}) {
    State().reported.pointer.push_back({kind, finger, position, wheel});
}

void Report(Key key, bool down) {
    State().keysDown[Bit(key)] = down;
    State().reported.keyboard.push_back({key, down});
}

}  // namespace

bool Input::KeyPressed(Key key) {
    return !IsKeyboardCaptured() && State().pressed[Bit(key)];
}

bool Input::KeyHeld(Key key) {
    return !IsKeyboardCaptured() && State().heldThisFrame[Bit(key)];
}

// The events can be written to, so that one reader can mark them as taken for later ones. The span
// holds until the next BeginFrame.
std::span<PointerEvent> Input::PointerEvents() {
    return State().current.pointer;
}

std::span<const KeyboardEvent> Input::KeyboardEvents() {
    return State().current.keyboard;
}

// A new owner replaces the old one, whose own release then does nothing. Key queries turn false at
// once, not from the next frame.
void Input::CaptureKeyboard(const void* owner) {
    State().keyboardOwner = owner;
    State().capturedThisFrame = true;
}

void Input::ReleaseKeyboard(const void* owner) {
    if (State().keyboardOwner == owner) State().keyboardOwner = nullptr;
}

bool Input::IsKeyboardCaptured() {
    return State().capturedThisFrame;
}

void InputFeed::PointerDown(int finger, Vec2 position) {
    State().fingersDown.push_back(finger);
    Report(PointerEvent::Kind::Down, finger, position);
}

void InputFeed::PointerMove(int finger, Vec2 position) {
    Report(PointerEvent::Kind::Move, finger, position);
}

void InputFeed::PointerUp(int finger, Vec2 position) {
    // Removes every copy, so a finger reported down twice is gone after one release.
    std::erase(State().fingersDown, finger);
    Report(PointerEvent::Kind::Up, finger, position);
}

void InputFeed::Wheel(Vec2 position, Vec2 notches) {
    Report(PointerEvent::Kind::Wheel, 0, position, notches);
}

void InputFeed::KeyDown(Key key) {
    Report(key, true);
}

void InputFeed::KeyUp(Key key) {
    Report(key, false);
}

void InputFeed::Text(std::string_view utf8) {
    State().reported.keyboard.push_back({.text = std::string(utf8)});
}

void InputFeed::ReleaseAll() {
    InputState& state = State();
    for (const int finger : state.fingersDown) Report(PointerEvent::Kind::Cancel, finger, {});
    state.fingersDown.clear();
    // Goes by `keysDown` rather than `held`, which does not yet know of keys struck since the last
    // frame.
    for (std::size_t bit = 0; bit < state.keysDown.size(); ++bit) {
        if (state.keysDown[bit]) KeyUp(static_cast<Key>(bit));
    }
}

}  // namespace engine
