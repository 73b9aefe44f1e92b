#pragma once

#include "engine/scene/component.h"
#include "engine/scene/frame.h"

namespace engine {

/// Base of the components that pose nodes once a frame while they are enabled, in the order of their enabling.
class Animated : public Component {
protected:
    /// `Animation` or `LateAnimation`.
    explicit Animated(FrameStage stage) : stage(stage) {}

    void OnEnable() override;
    void OnDisable() override;

    /// For what trails behind a node: where it is drawn, so that the trail does not judder with the fixed steps.
    /// Null gives the world's own pose.
    static Pose SmoothPose(const Node* node);

    /// Calls every component of this node that is a `Listener`. An exception ends only that call.
    template <class Listener, class Notice>
    void Tell(void (Listener::*method)(Notice&), Notice& notice) const {
        const std::vector<Component*>& siblings = GetNode().Components();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            auto* listener = dynamic_cast<Listener*>(siblings[i]);
            if (listener) Guard(siblings[i], [&] { (listener->*method)(notice); });
        }
    }

private:
    friend class AnimatedList;

    virtual void Animate(float seconds) = 0;
    /// Asks for the memory that the next `Animate` reads, while those before it animate: `step` 0 for what the
    /// component itself points to, 1 for what that points to in turn. By default nothing.
    virtual void AskAhead(int /*step*/) const {}

    FrameStage stage;
    std::size_t listedAt = 0;

    bool unscaled = false;
    ENGINE_FIELDS(Animated, unscaled)
};

}  // namespace engine
