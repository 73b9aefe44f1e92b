#include "events/local/les_data_systems.h"

#include "toolkit/data_system/data_systems_updater.h"

using namespace engine;

namespace Oxa::inline Events {
namespace {

/// The record goes first, so that it fires once even when the call throws or comes back to it.
template <class Record>
void RetireAndFire(StructsList<Record>& list, int index) {
    const Record record = list.GetRaw(index);
    list.RemoveRaw(index);
    record.Fire();
}

/// Records that the calls add lie at the end and wait for the next pass, so that a callback which waits again for
/// less than a frame cannot keep one pass going.
template <class Record>
void CountDown(StructsList<Record>& list, float deltaTime) {
    list.WhileLocked([&] {
        const int count = list.Count();
        for (int i = 0; i < count; ++i) {
            const float timeLeft = list.GetRaw(i).timeLeft -= deltaTime;
            if (!(timeLeft > 0) && !list.IsRemovalQueued(i)) RetireAndFire(list, i);
        }
    });
}

}  // namespace

void LES_DelayedEventCall::Fire() const {
    (eventSelector ? *eventSelector : asQueued).DoEventInternal(targetAggregator.Get());
}

void LES_OneShotCallbackTimeout::Fire() const {
    // A hub whose object was never active is destroyed without the chance to drop its one-shots.
    if (targetAggregator) callback();
}

void LES_DelayedEventsSystem::Update(StructsList<LES_DelayedEventCall>& list, float deltaTime) {
    CountDown(list, deltaTime);
}

void LES_OneShotCallbacksSystem::Update(StructsList<LES_OneShotCallbackTimeout>& list, float deltaTime) {
    CountDown(list, deltaTime);
}

void LES_OneShotCallbacksSystem::FireNow(PackedDataID oneShot) {
    auto& list = GetList(DataSystem::UpdateMethod::Update);
    const int index = list.GetRawIndex(oneShot.ID(), oneShot.Gen());
    if (index >= 0 && !list.IsRemovalQueued(index)) RetireAndFire(list, index);
}

void LES_DataSystems::Initialize() {
    DataSystemsUpdater::GetOrCreateSystem<LES_DelayedEventsSystem>();
    DataSystemsUpdater::GetOrCreateSystem<LES_OneShotCallbacksSystem>();
}

Handle<LES_DelayedEventsSystem> LES_DataSystems::DelayedSystem() {
    Initialize();
    return DataSystemsUpdater::GetSystem<LES_DelayedEventsSystem>();
}

Handle<LES_OneShotCallbacksSystem> LES_DataSystems::OneShotCallbacksSystem() {
    Initialize();
    return DataSystemsUpdater::GetSystem<LES_OneShotCallbacksSystem>();
}

}  // namespace Oxa::inline Events
