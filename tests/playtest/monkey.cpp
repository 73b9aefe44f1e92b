/*
 * Plays at random by feeding input and switching the focus and network, a little in every frame.
 * Each decision is drawn from one seeded generator, so adding or reordering draws changes
 * everything that a given seed does afterwards.
 */
#include "playtest/monkey.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "playtest/hand.h"
#include "playtest/onlooker.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kFirstFinger = 10;
constexpr float kLongestMove = 30;  // Pixels a frame.

}  // namespace

void Monkey::Act() {
    // Focus is lost about once in 20 seconds, but comes back after about half a second, so most
    // frames are played with it.
    if (Chance(App::HasFocus() ? 0.05f : 2)) App::SetFocus(!App::HasFocus());
    if (Chance(App::IsOnline() ? 0.05f : 0.3f)) App::SetOnline(!App::IsOnline());
    if (Chance(3)) Hand::Shared().Tap(SomePlace());
    for (int index = 0; index < std::ssize(fingers); ++index) MoveFinger(index);
}

void Monkey::Leave() {
    InputFeed::ReleaseAll();
    App::SetFocus(hadFocus);
    App::SetOnline(wasOnline);
}

bool Monkey::Chance(float timesPerSecond) {
    // A rate becomes a chance for one frame: 3 a second at 60 frames a second is 0.05.
    return random.Value() < timesPerSecond * Session::kFrameSeconds;
}

Vec2 Monkey::SomePlace() {
    // Buttons are a small part of the screen, so half of the touches are aimed.
    const std::vector<Onlooker::Target> targets = Onlooker().UsableControls();
    if (!targets.empty() && random.Value() < 0.5f) return targets[random.Range(0, int(targets.size()))].position;
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

void Monkey::MoveFinger(int index) {
    std::optional<Vec2>& place = fingers[index];
    if (!place) {
        if (Chance(1.5f)) InputFeed::PointerDown(kFirstFinger + index, place.emplace(SomePlace()));
    } else if (Chance(0.7f)) {
        // The exchange empties the slot and hands over the last place, so the finger lifts where
        // it was.
        InputFeed::PointerUp(kFirstFinger + index, *std::exchange(place, std::nullopt));
    } else {
        // Maps each number from 0..1 to -1..1, so a finger moves up to 30 pixels along each axis.
        const Vec2 move = (Vec2{random.Value(), random.Value()} * 2.0f - 1.0f) * kLongestMove;
        place = glm::clamp(*place + move, Vec2(0), Screen::Size());
        InputFeed::PointerMove(kFirstFinger + index, *place);
    }
}

}  // namespace playtest
