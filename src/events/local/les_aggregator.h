#pragma once

#include <unordered_map>

#include "events/local/channels_module.h"
#include "events/local/les_code_events_aggregator_base.h"
#include "events/local/les_listener.h"
#include "events/local/les_utils.h"
#include "toolkit/data_system/packed_data_id.h"

namespace Oxa::inline Events {

/// An actor's event hub. Hubs form a tree, and an event goes from the hub that it is raised on down to the children
/// that accept it, depth first and never up. A disabled hub hears its tree like any other.
class LESAggregator final : public LESCodeEventsAggregatorBase {
public:
    /// On each hub: the code handlers of `TData`; for an enumeration value, then its listeners and its one-shots.
    /// An exception ends the whole raise and reaches the caller.
    template <class TData>
    void Invoke(TData data) {
        EventHash hashCode = 0;
        LESUtils::IsEnumEvent(data, hashCode) ? InvokeFull(data, hashCode) : InvokeOnlyCodeEvents(data);
    }
    template <class TData>
    void InvokeFull(const TData& data, EventHash hashCode) {
        LESCodeEventsAggregatorBase::Invoke(data);
        InvokeEnumByHashcodeSelf(hashCode);
        ForReceivingChildren([&](LESAggregator& child) { child.InvokeFull(data, hashCode); });
    }
    template <class TData>
    void InvokeOnlyCodeEvents(const TData& data) {
        LESCodeEventsAggregatorBase::Invoke(data);
        ForReceivingChildren([&](LESAggregator& child) { child.InvokeOnlyCodeEvents(data); });
    }
    /// The raise of selectors and channels. Code handlers do not hear it.
    void InvokeEnumEventRecurcive(EventHash hashCode);
    void InvokeEnumByHashcodeSelf(EventHash hashCode);

    /// Calls back once: when the event reaches this hub, or after `timeout` seconds. Deleting the result cancels it.
    PackedDataID AddOneShotCallback(engine::AnyEnum callbackEvent, float timeout, engine::Action callbackAction);
    /// Raises `enumEvent` and waits for `callbackEvent`. When this hub has no listener for it, calls back at once.
    PackedDataID InvokeWithCallback(engine::AnyEnum enumEvent, engine::AnyEnum callbackEvent, float timeout,
                                    engine::Action callbackAction);
    /// Both drop one-shots without calling them.
    void RemoveOneShotCallbacksByEventType(engine::AnyEnum enumEvent);
    void RemoveAllOneShotCallbacks();

    /// Runs at creation, starting from the topmost ancestor that is not initialised yet.
    void Initialize();
    /// Finding a parent does not attach to it: a hub joins a tree only when the parent adds it.
    void TryHashParentLESAggregator();
    void CollectChildComponents(bool addComponentsAndSubscribe);
    void AddHashedComponents() { AddComponents(onActiveteAddComponentsList); }
    /// For a listener that is no `ILESComponent`; the others go through `AddComponent`.
    void AddListener(ILESRawListener* listener);
    void RemoveListener(ILESRawListener* listener);
    void AddListenerToInitQueue(ILESRawListener& listener);
    void InitializeListenersInQueue();
    void RemoveAllComponents() override;
    /// The clean-up of destruction, for a hub that lives on.
    void ForceClean();

    /// Null for a root.
    LESAggregator* RootEventService() const { return m_rootEventService.Get(); }
    LESAggregator* ParentEventService() const { return m_parentEventService.Get(); }
    void SetRootEventService(LESAggregator* aggregator) { m_rootEventService = aggregator; }
    void SetParentEventService(LESAggregator* aggregator) { m_parentEventService = aggregator; }
    /// Sets both links, and hands a new root down the subtree.
    void SetParentService(LESAggregator* aggregator);
    bool IsRootEventService() const { return !m_rootEventService; }
    int AggregatorsCount() const { return static_cast<int>(_childAgregators.size()); }
    bool AllowReceiveParentEvents() const { return allowReceiveParentEvents; }
    void SetAllowReceiveParentEvents(bool on) { allowReceiveParentEvents = on; }

    ChannelsModule& Channels() { return channelsModule; }
    bool CanRecieveChannelEvent() const;
    bool IsInited() const { return isInited; }
    bool IsDestroyed() const { return isDestroyed; }

private:
    friend class ChannelsModule;
    friend class LESUtils;

    /// Who waits for one event.
    struct EventCallbacksContainer {
        engine::Event<> inspectorListeners;
        /// Borrowed from the pool while there are any.
        std::unique_ptr<std::vector<PackedDataID>> codeOneTimeListeners;
    };

    void OnLoaded() const override;
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool Refuses(const ILESComponent& component) const override;
    void OnAddComponent(ILESComponent& component) override;
    void OnRemoveComponent(ILESComponent& component) override;

    void InitializeInternal();
    void Collect(bool addComponentsAndSubscribe);
    void AddMissingComponents();
    LESAggregator& TopOfTree() { return m_rootEventService ? *m_rootEventService : *this; }
    EventCallbacksContainer* FindCallbacks(EventHash hashCode);
    static void ProcessOneShotCalbacksList(EventCallbacksContainer* container, bool invokeCallbacks);

    /// By position over the live list, which the calls may change.
    template <class Visit>
    void ForChildren(Visit visit) {
        for (std::size_t i = 0; i < _childAgregators.size(); ++i) {
            if (LESAggregator* child = _childAgregators[i].Get()) visit(*child);
        }
    }
    template <class Visit>
    void ForReceivingChildren(Visit visit) {
        ForChildren([&](LESAggregator& child) {
            if (child.allowReceiveParentEvents) visit(child);
        });
    }

    engine::Handle<LESAggregator> m_rootEventService;
    engine::Handle<LESAggregator> m_parentEventService;
    std::vector<engine::Handle<LESAggregator>> _childAgregators;
    std::vector<engine::Handle<ILESRawListener>> _initComponentsQueue;
    std::unordered_map<EventHash, EventCallbacksContainer> _enumListenersList;
    ChannelsModule channelsModule{*this};
    bool isDestroyed = false;
    /// Set only after joining the channels, unlike `IsActiveAndEnabled`.
    bool isEnabled = false;
    bool isInited = false;
    /// Found at start-up to lead to no ring, so that the hubs it lists are not walked again.
    mutable bool leadsToNoRing = false;

    std::vector<engine::Handle<LESEventsChannel>> channels;
    /// Added at initialisation. Collecting replaces it.
    LESComponentList onActiveteAddComponentsList;
    bool m_autoCollectListenersOnInit = false;
    bool m_autoFindParentAggregatorOnInit = true;
    bool m_allowRecieveChannelEventsWhenDisabled = false;
    bool m_allowRecieveChannelEvents = true;
    engine::Handle<LESAggregator> m_hashedParentAggregator;
    bool allowReceiveParentEvents = true;
    ENGINE_FIELDS(LESAggregator, channels, onActiveteAddComponentsList, m_autoCollectListenersOnInit,
                  m_autoFindParentAggregatorOnInit, m_allowRecieveChannelEventsWhenDisabled,
                  m_allowRecieveChannelEvents, m_hashedParentAggregator, allowReceiveParentEvents)
};

}  // namespace Oxa::inline Events
