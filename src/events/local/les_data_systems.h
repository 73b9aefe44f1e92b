#pragma once

#include "events/local/les_do_event_selector.h"
#include "toolkit/data_system/data_system_base.h"

namespace Oxa::inline Events {

/// One pending raise of a delayed selector.
struct LES_DelayedEventCall {
    void Fire() const;

    float timeLeft = 0;
    engine::Handle<LESDoEventSelector> eventSelector;
    /// Raised in the selector's place when that has gone with its component.
    LESDoEventSelector asQueued;
    engine::Handle<LESAggregator> targetAggregator;
};

/// One pending one-shot callback.
struct LES_OneShotCallbackTimeout {
    void Fire() const;

    float timeLeft = 0;
    engine::Action callback;
    engine::Handle<LESAggregator> targetAggregator;
};

class LES_DelayedEventsSystem final : public DataSystemBase<LES_DelayedEventCall> {
private:
    void Update(StructsList<LES_DelayedEventCall>& list, float deltaTime) override;
};

class LES_OneShotCallbacksSystem final : public DataSystemBase<LES_OneShotCallbackTimeout> {
public:
    /// Ends the wait early. Does nothing when the one-shot has been called, dropped or cancelled.
    void FireNow(PackedDataID oneShot);

private:
    void Update(StructsList<LES_OneShotCallbackTimeout>& list, float deltaTime) override;
};

/// The two systems are made together on first use, and last across scenes. They are gone while the game quits.
namespace LES_DataSystems {

void Initialize();
engine::Handle<LES_DelayedEventsSystem> DelayedSystem();
engine::Handle<LES_OneShotCallbacksSystem> OneShotCallbacksSystem();

}  // namespace LES_DataSystems
}  // namespace Oxa::inline Events
