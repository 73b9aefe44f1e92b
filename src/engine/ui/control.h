#pragma once

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Base of the widgets that answer a finger, which may land on their rectangle or on any blocking image below them.
class Control : public Widget {
public:
    /// A smaller control still takes touches over this many units each way.
    static constexpr float kLeastTouchSize = 44;

    /// What a control adds to the drawing of its node and everything below it.
    struct Look {
        Color tint = kWhite;
        float grey = 0;
        float scale = 1;
    };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it would answer a finger now: it is enabled and interactable, and its canvases and groups agree.
    bool IsUsable() const;
    /// Whether it is there to be tapped, and only its own interactable flag is off.
    bool IsRefusing() const;
    /// Whether a finger is on it.
    bool IsHeld() const { return held; }

    virtual Look CurrentLook() const;

protected:
    /// Whether it is enabled, below canvases that all are.
    bool IsShown() const;
    /// Whether no canvas group above it stops it.
    bool GroupsAllow() const;

    // Positions are on the screen.
    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    /// Ends every press, also one that is cancelled.
    virtual void OnRelease() {}
    /// After the release of a finger that is still over it.
    virtual void OnClick() {}
    /// The same, while it is refusing.
    virtual void OnRefusedClick() {}
    /// The next press landed somewhere else.
    virtual void OnPressElsewhere() {}
    /// Whether it keeps a moving finger, which a scroll view around it would take over otherwise.
    virtual bool KeepsDrag() const { return false; }

private:
    friend class TouchRouter;

    void ListIn(Widgets& widgets) override { widgets.control = this; }

    bool interactable = true;
    Color disabledTint{0.9f, 0.9f, 0.9f, 1};
    float disabledGrey = 1;
    ENGINE_FIELDS(Control, interactable, disabledTint, disabledGrey)

    bool held = false;
};

}  // namespace engine::ui
