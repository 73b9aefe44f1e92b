/*
 * Keeps one container of actions for each kind of step and runs it when the component gets that
 * step. Changes pass through `Request`, which applies them at once while nothing is being
 * dispatched and queues them otherwise, so that subscribing does not alter a container in the
 * middle of its run. `Dispatch` works the queue off afterwards, in the order of arrival. `Reset`
 * goes to the containers directly, past the queue.
 */
#include "toolkit/frame_updates.h"

#include <array>

#include "toolkit/update_container.h"

namespace Oxa {

using namespace engine;

namespace {

/// A subscription or a removal that waits for the end of a dispatch.
struct CollectionChange {
    CollectionChange(UpdateType updateType, std::uint8_t order, Action action)
        : isAdd(true), updOrder(order), action(std::move(action)), updateType(updateType) {}
    // A removal names no kind of step; its `updateType` keeps the default and is not read.
    explicit CollectionChange(Action action) : action(std::move(action)) {}

    bool isAdd = false;
    std::uint8_t updOrder = 0;
    Action action;
    UpdateType updateType = UpdateType::Update;
};

struct Dispatcher {
    Dispatcher() { changesQueue.reserve(UpdateContainer::kExpectedActions); }

    // The enumerator's number is the index, so 0 to 2 are the valid values; `at` throws for
    // others.
    UpdateContainer& ContainerOf(UpdateType updateType) { return updateContainers.at(static_cast<int>(updateType)); }

    void Request(CollectionChange change) {
        isLockedForChanges ? changesQueue.push_back(std::move(change)) : Apply(change);
    }

    void Apply(const CollectionChange& change) {
        if (change.isAdd) return ContainerOf(change.updateType).Subscribe(change.updOrder, change.action);
        for (UpdateContainer& container : updateContainers) container.Unsubscribe(change.action);
    }

    /// After an exception the lock stays on, so that changes keep their order until the next dispatch ends.
    void Dispatch(UpdateType updateType) {
        // Must be set before `Invoke`, so that an action which unsubscribes itself is queued and
        // not removed under the running loop.
        isLockedForChanges = true;
        ContainerOf(updateType).Invoke();
        isLockedForChanges = false;
        // `Apply` does not go through `Request`, so the queue does not grow while it is walked. An
        // action that was added and then removed during one dispatch ends up removed, because the
        // order is kept.
        for (const CollectionChange& change : changesQueue) Apply(change);
        changesQueue.clear();
    }

    bool isLockedForChanges = false;
    std::vector<CollectionChange> changesQueue;
    std::array<UpdateContainer, 3> updateContainers;
};

}  // namespace

void FrameUpdates::Subscribe(UpdateType updateType, std::uint8_t order, const Action& callback) {
    Static<Dispatcher>().Request({updateType, order, callback});
}

void FrameUpdates::Unsubscribe(const Action& callback) {
    Static<Dispatcher>().Request(CollectionChange(callback));
}

void FrameUpdates::Reset() {
    for (UpdateContainer& container : Static<Dispatcher>().updateContainers) container.Reset();
}

void FrameUpdates::Start() {
    Reset();
}

void FrameUpdates::Update() {
    Static<Dispatcher>().Dispatch(UpdateType::Update);
}

void FrameUpdates::LateUpdate() {
    Static<Dispatcher>().Dispatch(UpdateType::LateUpdate);
}

void FrameUpdates::FixedUpdate() {
    Static<Dispatcher>().Dispatch(UpdateType::FixedUpdate);
}

}  // namespace Oxa
