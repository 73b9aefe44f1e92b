#pragma once

#include <memory>
#include <vector>

#include "playtest/onlooker.h"
#include "playtest/script.h"

namespace playtest {

/// One thing that a player knows to do. It may look at the world, and acts only through the `Hand`.
class Habit {
public:
    virtual ~Habit() = default;
    /// True when it has used this turn; the habits after it then wait.
    virtual bool Act(const Onlooker& screen) = 0;
};

/// Plays as a person would: a few times a second it looks at the screen and does the first thing that comes to mind.
class Bot {
public:
    Bot();

    void BeforeFrame();

private:
    /// The most urgent first.
    std::vector<std::unique_ptr<Habit>> habits;
};

/// Taps the widget of that name when it is there to be tapped.
bool TryTap(const Onlooker& screen, std::string_view name);

Step PlayStep(std::string_view argument);
Step PlayUntilStep(std::string_view argument);

}  // namespace playtest
