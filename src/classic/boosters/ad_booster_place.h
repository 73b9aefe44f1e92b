#pragma once

#include "engine/content/fields.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace Tarvenhold {
class ADBoosterComponent;
class BoostersContext;
}  // namespace Tarvenhold

namespace Tarvenhold::Classic {

class Gate;

/// A pad that holds a booster for a while, and opens its offer for the player who steps on it.
class ADBoosterPlace final : public engine::Component, public engine::TriggerListener {
public:
    void Init(BoostersContext& context);
    void AddBooster(ADBoosterComponent& booster, float duration);
    /// Hides the offer window too, whichever place it is showing.
    void RemoveBooster();
    void ReleaseCurrBooster() { RemoveBooster(); }
    void SetBooster(ADBoosterComponent& booster, float duration);
    void DoUpdate();

    ADBoosterComponent* Booster() const { return aDBooster.Get(); }
    bool IsOpen() const;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Handle<BoostersContext> boostersContext;
    engine::Handle<ADBoosterComponent> aDBooster;
    float hideBoosterTime = 0;

    /// Optional: the gate that it lies behind.
    engine::Handle<Gate> gate;
    engine::Handle<engine::Collider> triggerCollider;
    engine::Handle<engine::Node> spawnTransform;
    ENGINE_FIELDS(ADBoosterPlace, gate, triggerCollider, spawnTransform)
};

}  // namespace Tarvenhold::Classic
