#pragma once

#include "playtest/bot/bot.h"

namespace playtest {

/// The pivot edition's errands: follows the quest arrow, carries a key to its gate, and takes the free booster.
class Explorer final : public Habit {
public:
    bool Act(const Onlooker& screen) override;
};

}  // namespace playtest
