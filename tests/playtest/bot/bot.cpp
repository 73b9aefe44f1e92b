/*
 * Lets a script hand the game to a bot for some seconds or until a text appears. The session calls
 * TakeTurn, which wakes the one shared Bot; on its turns the bot takes a fresh look and offers it
 * to its habits in order until one acts. Habit memory therefore lasts from one step to the next.
 */
#include "playtest/bot/bot.h"

#include "engine/core/statics.h"
#include "engine/scene/time.h"
#include "playtest/bot/explorer.h"
#include "playtest/bot/forager.h"
#include "playtest/bot/harvester.h"
#include "playtest/bot/spender.h"
#include "playtest/hand.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kFramesPerTurn = 10;

/// Goes on from the end of a stage.
class Continuer final : public Habit {
    bool Act(const Onlooker& screen) override { return TryTap(screen, "Continue"); }
};

void TakeTurn() {
    Static<Bot>().BeforeFrame();
}

}  // namespace

Bot::Bot() {
    // Order is priority: tapping and errands come before Forager and Harvester, whose steering
    // would otherwise use up the turn.
    habits.push_back(std::make_unique<Continuer>());
    habits.push_back(std::make_unique<BoostTaker>());
    habits.push_back(std::make_unique<Spender>());
    habits.push_back(std::make_unique<Explorer>());
    habits.push_back(std::make_unique<Forager>());
    habits.push_back(std::make_unique<Harvester>());
}

void Bot::BeforeFrame() {
    if (Time::FrameCount() % kFramesPerTurn != 0) return;
    const Onlooker screen;
    for (const auto& habit : habits) {
        if (habit->Act(screen)) return;
    }
}

bool TryTap(const Onlooker& screen, std::string_view name) {
    const auto target = screen.Find(name);
    if (!target || target->covered || !target->usable) return false;
    // The thumb leaves the joystick before the finger taps, so steering stops here.
    Hand::Shared().LetGo();
    Hand::Shared().Tap(target->position);
    return true;
}

Step PlayStep(std::string_view argument) {
    return [seconds = ParseSeconds(argument)](Session& session) {
        session.Run(seconds, &TakeTurn);
        // Without this the thumb would stay down and keep steering into the next step.
        Hand::Shared().LetGo();
    };
}

Step PlayUntilStep(std::string_view argument) {
    constexpr float kPatience = 3600;
    return [text = ParseText(argument)](Session& session) {
        session.Await(text, kPatience, &TakeTurn);
        Hand::Shared().LetGo();
    };
}

}  // namespace playtest
