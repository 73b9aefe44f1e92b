#include "events/local/les_aggregator.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"

#include "events/local/les_container_base.h"
#include "events/local/les_data_systems.h"
#include "toolkit/utils/objects_utils.h"

using namespace engine;

namespace Oxa::inline Events {
namespace {

template <class Visit>
void ForContainersWithAnEvent(ILESListener& listener, Visit visit) {
    for (int i = 0; i < listener.ContainersCount(); ++i) {
        const ILESContainer* container = listener.GetContainer(i);
        if (container && container->EnumValue()) visit(*container);
    }
}

}  // namespace

void LESAggregator::Initialize() {
    LES_DataSystems::Initialize();
    // Content can name parents in a ring; the climb then ends before it comes round again.
    std::vector<const LESAggregator*> climbed;
    for (LESAggregator* current = this; !current->isInited;) {
        if (current->m_autoFindParentAggregatorOnInit) current->TryHashParentLESAggregator();
        LESAggregator* parent = current->m_hashedParentAggregator.Get();
        if (!parent || parent->isInited || std::ranges::count(climbed, parent)) return current->InitializeInternal();
        climbed.push_back(std::exchange(current, parent));
    }
}

void LESAggregator::OnLoaded() const {
    // A ring written in content is a mistake to stop the start on; one that only play makes is refused by `Refuses`.
    // A walk without recursion, as lists can chain many thousand hubs, and each hub is walked once in all: one whose
    // lists all end is marked, and later walks stop there.
    struct Visit {
        const LESAggregator* hub;
        std::size_t next = 0;
    };
    std::vector<Visit> path{{this}};
    std::unordered_set<const LESAggregator*> onPath{this};
    while (!path.empty()) {
        Visit& visit = path.back();
        const LESComponentList& listed = visit.hub->onActiveteAddComponentsList;
        // A hub that collects what lies below it replaces its list with that at set-up, so what content lists is
        // unused.
        const std::size_t count = visit.hub->m_autoCollectListenersOnInit ? 0 : listed.size();
        if (visit.next == count) {
            visit.hub->leadsToNoRing = true;
            onPath.erase(visit.hub);
            path.pop_back();
            continue;
        }
        // Listing itself is only a warning when it is added.
        const auto* hub = dynamic_cast<const LESAggregator*>(listed[visit.next++].Get());
        if (!hub || hub == visit.hub || hub->leadsToNoRing) continue;
        if (onPath.insert(hub).second) {
            path.push_back({hub});
            continue;
        }
        std::string ring;
        for (auto on = std::ranges::find(path, hub, &Visit::hub); on != path.end(); ++on) {
            ring += on->hub->Describe() + " lists ";
        }
        throw std::runtime_error("hubs in a ring: " + ring + hub->Describe());
    }
}

void LESAggregator::InitializeInternal() {
    if (isInited) return;
    channelsModule.Initialize();
    if (m_allowRecieveChannelEventsWhenDisabled) channelsModule.Subscribe();
    if (m_autoCollectListenersOnInit) Collect(true);
    AddMissingComponents();
    ForChildren([](LESAggregator& child) { child.InitializeInternal(); });
    InitializeListenersInQueue();
    isInited = true;
}

void LESAggregator::TryHashParentLESAggregator() {
    if (m_hashedParentAggregator) return;
    m_hashedParentAggregator = ObjectsUtils::GetFirstParentByType<LESAggregator>(GetNode(), false);
}

void LESAggregator::CollectChildComponents(bool addComponentsAndSubscribe) {
    Collect(addComponentsAndSubscribe);
    if (addComponentsAndSubscribe) AddHashedComponents();
}

void LESAggregator::Collect(bool addComponentsAndSubscribe) {
    LESUtils::CollectListeners(this, GetNode(), onActiveteAddComponentsList, addComponentsAndSubscribe);
}

void LESAggregator::AddMissingComponents() {
    for (std::size_t i = 0; i < onActiveteAddComponentsList.size(); ++i) {
        LESComponent* component = onActiveteAddComponentsList[i].Get();
        if (!Holds(component)) AddComponent(component);
    }
}

void LESAggregator::OnEnable() {
    channelsModule.Subscribe();
    isEnabled = true;
}

void LESAggregator::OnDisable() {
    if (!m_allowRecieveChannelEventsWhenDisabled) channelsModule.Unsubscribe();
    isEnabled = false;
}

void LESAggregator::OnDestroy() {
    isDestroyed = true;
    ForceClean();
}

void LESAggregator::ForceClean() {
    ClearCodeEventSubscribes();
    channelsModule.Unsubscribe();
    RemoveAllComponents();
}

void LESAggregator::RemoveAllComponents() {
    RemoveAllOneShotCallbacks();
    for (std::size_t i = 0; i < componentsHash.size(); ++i) {
        auto* listener = componentsHash.At(i).first.As<ILESRawListener>();
        if (listener) listener->SetCurrentLocalEventsService(nullptr);
    }
    _childAgregators.clear();
    _enumListenersList.clear();
    LESComposite::RemoveAllComponents();
}

bool LESAggregator::Refuses(const ILESComponent& component) const {
    // A hub above this one, taken in as a child, would make a ring that set-up and every raise go round for ever.
    const auto* child = dynamic_cast<const LESAggregator*>(&component);
    if (!child) return false;
    // A raise follows the children that hubs hold, not the parents they name: a hub held by two names only the
    // last, so the walk goes down from the child.
    std::vector<const LESAggregator*> below{child};
    std::unordered_set<const LESAggregator*> seen{child};
    while (!below.empty()) {
        const LESAggregator* next = below.back();
        below.pop_back();
        if (next == this) {
            Log::Error("{} can't take {} as a child: it is above it already", Describe(), child->Describe());
            return true;
        }
        for (const Handle<LESAggregator>& held : next->_childAgregators) {
            if (held && seen.insert(held.Get()).second) below.push_back(held.Get());
        }
    }
    return false;
}

void LESAggregator::OnAddComponent(ILESComponent& component) {
    if (auto* listener = dynamic_cast<ILESRawListener*>(&component)) {
        AddListener(listener);
    } else if (auto* child = dynamic_cast<LESAggregator*>(&component)) {
        _childAgregators.push_back(child);
        child->SetParentService(this);
    }
}

void LESAggregator::OnRemoveComponent(ILESComponent& component) {
    if (auto* listener = dynamic_cast<ILESRawListener*>(&component)) {
        RemoveListener(listener);
    } else if (auto* child = dynamic_cast<LESAggregator*>(&component)) {
        std::erase(_childAgregators, Handle(child));
        child->SetParentService(nullptr);
    }
}

void LESAggregator::SetParentService(LESAggregator* aggregator) {
    const LESAggregator* formerRoot = RootEventService();
    if (aggregator) {
        m_parentEventService = aggregator;
        m_rootEventService = &aggregator->TopOfTree();
    } else if (RootEventService() == ParentEventService()) {
        m_rootEventService = m_parentEventService = nullptr;
    } else {
        m_parentEventService = m_rootEventService;
    }
    if (RootEventService() != formerRoot) ForChildren([this](LESAggregator& child) { child.SetParentService(this); });
}

void LESAggregator::AddListener(ILESRawListener* listener) {
    if (!listener) return;
    listener->SetCurrentLocalEventsService(this);
    AddListenerToInitQueue(*listener);
    auto* enumListener = dynamic_cast<ILESListener*>(listener);
    if (!enumListener) return;
    enumListener->HashCallbacks();
    ForContainersWithAnEvent(*enumListener, [this](const ILESContainer& container) {
        _enumListenersList[container.EventHashCode()].inspectorListeners.Add(container.Callback());
    });
}

void LESAggregator::RemoveListener(ILESRawListener* listener) {
    if (!listener) return;
    listener->SetCurrentLocalEventsService(nullptr);
    auto* enumListener = dynamic_cast<ILESListener*>(listener);
    if (!enumListener) return;
    ForContainersWithAnEvent(*enumListener, [this](const ILESContainer& container) {
        EventCallbacksContainer* callbacks = FindCallbacks(container.EventHashCode());
        if (callbacks) callbacks->inspectorListeners.Remove(container.Callback());
    });
}

void LESAggregator::AddListenerToInitQueue(ILESRawListener& listener) {
    // A root that is initialised will not look at its queue again.
    if (isInited || TopOfTree().isInited) return listener.Initialize();
    auto& queue = TopOfTree()._initComponentsQueue;
    const auto place = std::ranges::find_if(queue, [&](const Handle<ILESRawListener>& queued) {
        return queued && queued->InitializeOrder() >= listener.InitializeOrder();
    });
    queue.insert(place, &listener);
}

void LESAggregator::InitializeListenersInQueue() {
    // One at a time, so that a listener added by another one's set-up still gets its turn.
    while (!_initComponentsQueue.empty()) {
        const Handle<ILESRawListener> listener = _initComponentsQueue.front();
        _initComponentsQueue.erase(_initComponentsQueue.begin());
        if (listener) listener->Initialize();
    }
}

void LESAggregator::InvokeEnumEventRecurcive(EventHash hashCode) {
    InvokeEnumByHashcodeSelf(hashCode);
    ForReceivingChildren([&](LESAggregator& child) { child.InvokeEnumEventRecurcive(hashCode); });
}

void LESAggregator::InvokeEnumByHashcodeSelf(EventHash hashCode) {
    const EventCallbacksContainer* callbacks = FindCallbacks(hashCode);
    if (!callbacks) return;
    callbacks->inspectorListeners();
    ProcessOneShotCalbacksList(FindCallbacks(hashCode), true);  // found again: a listener may have cleaned the hub
}

LESAggregator::EventCallbacksContainer* LESAggregator::FindCallbacks(EventHash hashCode) {
    const auto found = _enumListenersList.find(hashCode);
    return found == _enumListenersList.end() ? nullptr : &found->second;
}

bool LESAggregator::CanRecieveChannelEvent() const {
    return m_allowRecieveChannelEvents && (isEnabled || m_allowRecieveChannelEventsWhenDisabled);
}

}  // namespace Oxa::inline Events
