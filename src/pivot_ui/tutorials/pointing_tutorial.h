#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "model/tutorial/tutorial_base.h"

namespace engine::ui {
class Image;
}
namespace CorvelFramework {
class BlackCover;
}

namespace Tarvenhold::Pivot {

/// Base of the tutorials that darken the screen, slow the game, and point at one button lifted above the dark.
class PointingTutorial : public TutorialBase {
public:
    /// Whether its stage can be shown now. It cannot while the game screen is away or covered.
    virtual bool CanShow() const;
    /// Undoes what the stage set up, and gives back the time that it took, leaving the stage where it is.
    void Suspend();
    /// Sets the stage up again, as at a start.
    void Resume();
    bool IsSuspended() const { return !IsEnabled(); }
    /// Whether its stage can go on unseen when its window is hidden, as one that waits only for a window to close.
    virtual bool RunsHidden() const { return false; }
    /// Gives back the button that it lifted and goes on unseen to its end.
    void GoOnHidden();
    bool IsGoingOnHidden() const { return isGoingOnHidden; }

protected:
    void OnComplete(bool printLog) override;
    /// The stage's listeners go here: a suspended stage hears nothing.
    virtual void OnSuspend() {}

    /// Fades the background in, from clear to this colour at this alpha.
    void Darken(engine::ui::Image* background, engine::Color color, float alpha, float seconds);
    void SlowDown(float targetTimeScale, float seconds);
    void StopSlowingDown() { slowdown.Stop(); }
    /// The finger stays on the point when the screen changes its shape.
    void SetFinger(engine::Handle<engine::Node> finger, engine::Handle<engine::Node> target);
    void LiftButton(engine::Node& button, engine::Node& placeholder, engine::Keep keep);
    /// Does nothing when none is lifted, as when a saved tutorial resumes.
    void ReturnButton();

private:
    struct Lifted {
        engine::Handle<engine::Node> button;
        engine::Handle<engine::Node> originalParent;
        int originalSiblingIndex = 0;
        engine::Vec3 originalLocalPosition{};
        engine::Keep keep = engine::Keep::Local;
    };

    void LateUpdate() override;
    void PlaceFinger() const;
    /// A button that keeps its world position stays over its row when that scrolls, or the screen changes its shape.
    void FollowOriginalPlace() const;
    void GiveTimeBack();

    Lifted lifted;
    engine::Handle<engine::Node> pointingFinger;
    engine::Handle<engine::Node> pointedAt;
    engine::Handle<engine::ui::Image> darkened;
    engine::RoutineHandle darkening;
    mutable engine::Handle<CorvelFramework::BlackCover> cover;
    engine::RoutineHandle slowdown;
    bool hasSlowedTime = false;
    bool isGoingOnHidden = false;
};

}  // namespace Tarvenhold::Pivot
