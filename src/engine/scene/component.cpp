/*
 * Passes a component's requests on to the world, its routine scheduler and the node. The three
 * update bodies at the end are defaults that run when a class has no override, and their first
 * call takes the component off that update's list for good.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {

std::string Component::Describe() const {
    return ShortTypeName(typeid(*this)) + " of " + node->Describe();
}

void Component::SetEnabled(bool on) {
    enabled = on;
    Static<World>().Refresh(*this);
}

void Component::Destroy() {
    Static<World>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !node->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive {}", Describe());
        return {};
    }
    return Static<World>().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The count spares the scheduler a call for a component with no routines running.
    if (runningRoutines > 0) Static<World>().routines.StopAllOf(*this);
}

void Component::WatchPose() {
    // Watching twice has no effect, so each watcher is told once per move.
    if (std::ranges::find(node->watchers, this) != node->watchers.end()) return;
    node->watchers.push_back(this);
    // Told in the order of the components, whatever the order in which they began to watch.
    const auto place = [&](const Component* each) { return std::ranges::find(node->components, each); };
    std::ranges::sort(node->watchers, {},
                      [&](const Component* each) { return place(each) - node->components.begin(); });
    node->poseWatched = true;
    // Moves above reach this node only through ancestors marked `watchedUnder`, so they are marked
    // here.
    node->MarkWatchedAbove();
}

void Component::FixedUpdate() {
    Static<World>().fixedUpdates.Drop(*this);
}

void Component::Update() {
    Static<World>().updates.Drop(*this);
}

void Component::LateUpdate() {
    Static<World>().lateUpdates.Drop(*this);
}

}  // namespace engine
