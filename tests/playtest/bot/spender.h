#pragma once

#include "playtest/bot/bot.h"

namespace playtest {

/// Uses what it has earned: buys every upgrade that it can afford, and rages when it has a charge. That is also all
/// that the tutorials ask. It looks at the first offer only, and watches its ad if it can, so that its stage times owe
/// little to ads.
class Spender final : public Habit {
    bool Act(const Onlooker& screen) override;
    bool TakeFirstOffer(const Onlooker& screen);

    bool hasSeenOffer = false;
};

}  // namespace playtest
