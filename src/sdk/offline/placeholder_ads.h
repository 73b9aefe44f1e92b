#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"

namespace sdk {

enum class AdBehaviour { Ok, FailLoad, FailShow, Skip };

/// The screen that the stand-ins share: one placeholder card at a time, for about two seconds.
class PlaceholderAds {
public:
    static PlaceholderAds& Instance();

    /// How ads behave from now on.
    void SetBehaviour(AdBehaviour value) { behaviour = value; }

    bool CanLoad() const;
    bool CanShow() const { return behaviour != AdBehaviour::FailShow && !isShowing; }
    /// Puts the card up at once. On later frames `displayed` is called, and then `closed`, with whether the ad was
    /// watched to its end.
    void Show(engine::Action displayed, engine::Delegate<void(bool)> closed);
    /// Closes the card early.
    void Skip() { isSkipped = true; }
    /// How much of the ad has been watched, from 0 to 1.
    float Progress() const { return progress; }

private:
    engine::Routine Play(engine::Action displayed, engine::Delegate<void(bool)> closed);

    AdBehaviour behaviour = AdBehaviour::Ok;
    bool isShowing = false;
    bool isSkipped = false;
    float progress = 0;
};

}  // namespace sdk
