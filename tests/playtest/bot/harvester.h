#pragma once

#include "playtest/bot/bot.h"

namespace playtest {

/// The classic edition's round: fills the cargo in the newest open field, and sells it at the converter.
class Harvester final : public Habit {
    bool Act(const Onlooker& screen) override;

    /// A converter answers only to an entry, so one who fills up on it has to step off first.
    bool isSteppingOff = false;
};

/// Walks to one of the classic edition's boosters, once, and watches its ad.
class BoostTaker final : public Habit {
    bool Act(const Onlooker& screen) override;

    bool hasWatched = false;
};

}  // namespace playtest
