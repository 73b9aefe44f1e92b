/*
 * Turns the text after a step's name into a closure that the script calls later. Arguments are
 * read at once, so a wrong one throws `BadScript` before the game has started, while anything that
 * depends on the running game is looked up inside the closure and fails as `StepFailed`. Taps, the
 * joystick and keys only leave input behind, so those closures then run frames for the game to
 * read it.
 */
#include "playtest/input_steps.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/debug/gui.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "playtest/ear.h"
#include "playtest/hand.h"
#include "playtest/monkey.h"
#include "playtest/onlooker.h"

namespace playtest {
namespace {

using namespace engine;

// "0.5 -1" splits at index 3 into "0.5" and, once trimmed, "-1". Testing the sum of squares
// refuses infinities and NaN, and also finite numbers such as 1e30, whose square overflows a
// float.
Vec2 ParseDirection(std::string_view argument) {
    const std::size_t gap = std::min(argument.find(' '), argument.size());
    const std::optional<float> x = ParseFloat(argument.substr(0, gap));
    const std::optional<float> y = ParseFloat(Trim(argument.substr(gap)));
    if (!x || !y || !std::isfinite(*x * *x + *y * *y)) throw BadScript("expected two numbers, or off");
    return {*x, *y};
}

std::vector<Key> ParseChord(std::string_view argument) {
    std::vector<Key> keys;
    for (const std::string_view name : Split(argument, '+')) {
        const std::optional<Key> key = KeyNamed(name);
        if (!key) throw BadScript(fmt::format("unknown key \"{}\"", name));
        keys.push_back(*key);
    }
    return keys;
}

/// What a keyboard would type for the chord.
std::string TypedBy(std::string_view chord) {
    // `ParseChord` splits at every plus sign, so that character has to be written as a word. A
    // chord of several keys matches none of these cases and types nothing.
    if (chord == "plus") return "+";
    if (chord == "minus") return "-";
    if (chord == "space") return " ";
    return std::string(chord.size() == 1 ? chord : "");
}

}  // namespace

Step TapStep(std::string_view argument) {
    return [name = ParseText(argument)](Session& session) {
        // The debug console lies over all widgets.
        for (const Gui::Item& item : Gui::ShownItems()) {
            if (item.text != name) continue;
            Hand::Shared().Tap((item.area.min + item.area.max) / 2.0F);
            return session.Run(0.1F);
        }
        // The onlooker is made inside the closure, as it has to see the frame in which the tap
        // happens and not the one in which the script was read.
        const std::optional<Onlooker::Target> target = Onlooker().Find(name);
        if (!target) throw StepFailed(fmt::format("no widget \"{}\" is visible", name));
        if (target->covered) throw StepFailed(fmt::format("\"{}\" is covered", name));
        Hand::Shared().Tap(target->position);
        session.RunFrame();
    };
}

Step StickStep(std::string_view argument) {
    const std::optional<Vec2> direction = argument == "off" ? std::nullopt : std::optional(ParseDirection(argument));
    return [direction](Session& session) {
        if (!direction) {
            Hand::Shared().LetGo();
        } else if (!Hand::Shared().Steer(*direction)) {
            throw StepFailed("the joystick is hidden or covered");
        }
        session.RunFrame();
    };
}

Step KeyStep(std::string_view argument) {
    return [keys = ParseChord(argument), typed = TypedBy(argument)](Session& session) {
        for (const Key key : keys) InputFeed::KeyDown(key);
        if (!typed.empty()) InputFeed::Text(typed);
        session.RunFrame();
        // "a+b" goes down as a, b and comes up as b, a. The frame in between lets the game see the
        // keys held; without it, press and release would fall into the same frame.
        for (const Key key : keys | std::views::reverse) InputFeed::KeyUp(key);
        session.RunFrame();
    };
}

Step LabelsStep(std::string_view argument) {
    if (!argument.empty()) throw BadScript("expected no argument");
    return [](Session&) {
        for (const std::string& label : Onlooker().Labels()) fmt::print("[label] {}\n", label);
    };
}

Step SoundsStep(std::string_view argument) {
    if (!argument.empty()) throw BadScript("expected no argument");
    return [](Session&) { fmt::print("[sounds] {}\n", Ear::Shared().TakeHeard()); };
}

Step MonkeyStep(std::string_view argument) {
    return [seconds = ParseSeconds(argument)](Session& session) {
        Hand::Shared().LetGo();
        // The frame count makes a second monkey step in the same script act differently from the
        // first, while the same script and seed start with the same numbers again.
        Monkey monkey(session.Seed() + Time::FrameCount());
        session.Run(seconds, [&] { monkey.Act(); });
        // Leaving comes before the last frame, so that the game reads the lifted fingers before
        // the next step begins.
        monkey.Leave();
        session.RunFrame();
    };
}

}  // namespace playtest
