#pragma once

namespace engine {

class Collider;

/// A component derives from this to hear of triggers, after each physics step and once for each pair of colliders.
/// Both sides are told: the components on each collider's node and on its body's node, disabled ones too.
/// A collider that is disabled, deactivated or destroyed leaves without an exit.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    /// Lets a listener on a body's node pick which of the body's colliders it hears of.
    virtual bool ListensThrough(const Collider& /*own*/) const { return true; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
