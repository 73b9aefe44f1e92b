/*
 * Keeps one list of animation handles for each UpdateMethod and ticks it from an engine callback.
 * AddListener starts an animation at once, UpdateList drops those that no longer play, and
 * ForceClean drops them all. An entry leaves its list before OnStopped is called, because that
 * call can raise events that start animations again.
 */
#include "toolkit/animation/coroutine_animations_updater.h"

#include "engine/scene/scenes.h"

namespace Oxa::inline Animation {

using namespace engine;

namespace {

constexpr std::size_t kExpectedAnimations = 1024;

}  // namespace

void CoroutineAnimationsUpdater::OnCreate() {
    SingletonComponent::OnCreate();
    for (List& list : lists) list.reserve(kExpectedAnimations);
}

void CoroutineAnimationsUpdater::OnEnable() {
    const Delegate<void(const std::string&)> listener(this, &CoroutineAnimationsUpdater::OnSceneLoaded);
    // OnEnable can run more than once, and the check keeps it to one subscription.
    if (!Scenes::Loaded().Contains(listener)) Scenes::Loaded().Add(listener);
}

void CoroutineAnimationsUpdater::OnSceneLoaded(const std::string&) {
    if (cleanupOnSceneLoad) ForceClean();
}

void CoroutineAnimationsUpdater::AddListener(ICoroutineAnimation& animation) {
    const auto index = static_cast<std::size_t>(animation.GetUpdateMethod());
    if (index >= lists.size()) return;
    lists[index].emplace_back(&animation);
    animation.OnStarted();
    // If this tick already ends the run, the entry stays until the next pass over its list removes
    // it.
    animation.Tick();
}

void CoroutineAnimationsUpdater::ForceClean() {
    for (List& list : lists) {
        // Emptied first: a run that an end event starts must stay listed, or it could never be started again.
        const List dropped = list;
        list.clear();
        for (const Handle<ICoroutineAnimation>& animation : dropped) {
            if (animation) animation->OnStopped();
        }
    }
}

void CoroutineAnimationsUpdater::Update() {
    UpdateList(UpdateMethod::Update);
    // Shares the frame callback; the animation itself measures unscaled time for this method.
    UpdateList(UpdateMethod::RealtimeUpdate);
}

void CoroutineAnimationsUpdater::LateUpdate() {
    UpdateList(UpdateMethod::LateUpdate);
}

void CoroutineAnimationsUpdater::FixedUpdate() {
    UpdateList(UpdateMethod::FixedUpdate);
}

void CoroutineAnimationsUpdater::UpdateList(UpdateMethod method) {
    List& list = lists[static_cast<std::size_t>(method)];
    for (std::size_t i = 0; i < list.size();) {
        // A copy, because a listener called from Tick may add an animation and so move the
        // vector's storage.
        const Handle<ICoroutineAnimation> animation = list[i];
        if (animation && animation->IsPlaying()) animation->Tick();
        if (i >= list.size() || list[i] != animation) return;  // a listener has cleaned the list
        if (animation && animation->IsPlaying()) {
            ++i;
        } else {
            // The index stays put, since erasing moves the next entry into this place: with three
            // entries and the second one done, the third becomes index 1 and is handled next.
            list.erase(list.begin() + i);
            if (animation) animation->OnStopped();
        }
    }
}

}  // namespace Oxa::inline Animation
