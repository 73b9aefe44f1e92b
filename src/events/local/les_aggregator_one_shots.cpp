#include "events/local/les_aggregator.h"
#include "events/local/les_data_systems.h"
#include "toolkit/pool/classic_pool.h"

using namespace engine;

namespace Oxa::inline Events {
namespace {

using HandleLists = ClassicPool<std::vector<PackedDataID>>;

}  // namespace

PackedDataID LESAggregator::AddOneShotCallback(AnyEnum callbackEvent, float timeout, Action callbackAction) {
    const auto system = LES_DataSystems::OneShotCallbacksSystem();
    if (!system) return {};
    auto& waiting = _enumListenersList[LESUtils::GetHashCode(callbackEvent)].codeOneTimeListeners;
    if (!waiting) waiting = HandleLists::GetItem();
    // Those that timed out would pile up for an event that never comes. They are swept only when the list is full,
    // and the list then keeps at least half of its room free, so that adding stays cheap however many wait.
    if (waiting->size() == waiting->capacity()) {
        std::erase_if(*waiting, [](PackedDataID oneShot) { return !oneShot.IsAlive(); });
        if (waiting->size() > waiting->capacity() / 2) waiting->reserve(2 * waiting->capacity());
    }
    const LES_OneShotCallbackTimeout record{timeout, std::move(callbackAction), this};
    return waiting->emplace_back(system->Add(record, DataSystem::UpdateMethod::Update));
}

PackedDataID LESAggregator::InvokeWithCallback(AnyEnum enumEvent, AnyEnum callbackEvent, float timeout,
                                               Action callbackAction) {
    const EventHash hashCode = LESUtils::GetHashCode(enumEvent);
    const EventCallbacksContainer* callbacks = FindCallbacks(hashCode);
    PackedDataID oneShot;
    if (callbacks && !callbacks->inspectorListeners.IsEmpty()) {
        oneShot = AddOneShotCallback(callbackEvent, timeout, std::move(callbackAction));
    } else {
        callbackAction();
    }
    InvokeEnumEventRecurcive(hashCode);
    return oneShot;
}

void LESAggregator::RemoveOneShotCallbacksByEventType(AnyEnum enumEvent) {
    ProcessOneShotCalbacksList(FindCallbacks(LESUtils::GetHashCode(enumEvent)), false);
}

void LESAggregator::RemoveAllOneShotCallbacks() {
    for (auto& [hashCode, callbacks] : _enumListenersList) ProcessOneShotCalbacksList(&callbacks, false);
}

void LESAggregator::ProcessOneShotCalbacksList(EventCallbacksContainer* container, bool invokeCallbacks) {
    if (!container || !container->codeOneTimeListeners) return;
    // Detached, so that one-shots added by these callbacks wait for the next raise.
    auto waiting = std::move(container->codeOneTimeListeners);
    for (PackedDataID& oneShot : *waiting) {
        if (invokeCallbacks && oneShot.IsAlive()) LES_DataSystems::OneShotCallbacksSystem()->FireNow(oneShot);
        oneShot.Delete();
    }
    waiting->clear();
    HandleLists::ReturnObject(std::move(waiting));
}

}  // namespace Oxa::inline Events
