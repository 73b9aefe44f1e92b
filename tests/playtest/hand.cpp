/*
 * Turns the bot's wishes into pointer events: one pointer taps, another holds the joystick. Steer
 * grabs the stick when needed and keeps it until LetGo.
 */
#include "playtest/hand.h"

#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "playtest/onlooker.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kFinger = 1;
constexpr int kThumb = 2;

}  // namespace

Hand& Hand::Shared() {
    return Static<Hand>();
}

void Hand::Tap(Vec2 position) {
    InputFeed::PointerDown(kFinger, position);
    InputFeed::PointerUp(kFinger, position);
}

bool Hand::Steer(Vec2 direction) {
    if (!joystick || !joystick->IsHeld() || !joystick->IsUsable()) {
        // Releases a stick that has become unusable before looking for a new one.
        LetGo();
        const std::optional<Onlooker::Stick> stick = Onlooker().FindStick();
        if (!stick) return false;
        joystick = stick->joystick;
        origin = stick->position;
        InputFeed::PointerDown(kThumb, origin);
    }
    // Never past full tilt, where the joystick's base would trail the thumb.
    const Vec2 tilt = direction / std::max(Length(direction), 1.0f);
    // A tilt of length 1 moves the thumb by the full radius, converted to pixels.
    InputFeed::PointerMove(kThumb, origin + tilt * joystick->Radius() * ui::Canvas::PixelsPerUnit());
    return true;
}

void Hand::LetGo() {
    // The exchange clears the joystick, so a second call sends nothing.
    if (std::exchange(joystick, nullptr).GetIdentity().IsSet()) InputFeed::PointerUp(kThumb, origin);
}

}  // namespace playtest
