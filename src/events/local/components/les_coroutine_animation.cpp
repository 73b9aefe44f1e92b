/*
 * Plays or stops curve animations on events and turns their progress and end reports into further
 * events. Initialization settles the default animation and subscribes to it and to those named by
 * containers. Starting a run records its container's index, and the report handlers look the
 * container up by that index. This run state is shared by all the animations, so a new run
 * replaces what was recorded for the one before.
 */
#include "events/local/components/les_coroutine_animation.h"

using namespace engine;

namespace Oxa::inline Events {

namespace {

constexpr float kOwnDuration = -1;

}  // namespace

void ModelCoAnimEventContainer::OnHashEventCode() {
    onDoneEvent.HashEventCode();
    for (ProgressEvent& progress : progressEvents) progress.onDoneEvent.HashEventCode();
}

void LES_CoroutineAnimation::OnInitialize() {
    // The fallback comes before subscribing, so that an animation found on the object is
    // subscribed to as well.
    if (!coroutineAnimation) coroutineAnimation = GetComponent<CoroutineAnimation>();
    SucscribeToAnimation(coroutineAnimation);
    for (const ModelCoAnimEventContainer& container : events) SucscribeToAnimation(container.coroutineAnimation);
}

void LES_CoroutineAnimation::SucscribeToAnimation(Handle<CoroutineAnimation> animation) {
    // `insert` fails for an animation already in the set, so one named by several containers gets
    // its handlers once and raises each event once.
    if (!animation || !coroutineAnimations.insert(animation)) return;
    if (reqSubscribeOnEnd) {
        animation->OnAnimationEnd.Add(this, &LES_CoroutineAnimation::CoroutineAnimation_OnAnimationEnd);
    }
    if (reqSubscribeToProgress) {
        animation->OnProgressEvent.Add(this, &LES_CoroutineAnimation::CoroutineAnimation_OnAnimationProgress);
    }
}

void LES_CoroutineAnimation::OnDestroy() {
    for (const Handle<CoroutineAnimation>& animation : coroutineAnimations) {
        if (!animation) continue;
        animation->OnAnimationEnd.RemoveAllOf(GetIdentity());
        animation->OnProgressEvent.RemoveAllOf(GetIdentity());
    }
}

ModelCoAnimEventContainer* LES_CoroutineAnimation::RunContainer() {
    return runContainer < events.size() ? &events[runContainer] : nullptr;
}

void LES_CoroutineAnimation::OnLocalEventRecieved(ModelCoAnimEventContainer& container) {
    // Cleared before the target check and the action, so that whichever event arrives, even a stop
    // or one without a target, drops the pending end event of the earlier run.
    reqCallbackOnEnd = false;
    const auto target = container.overrideTargetCoroutineAnimation ? container.coroutineAnimation : coroutineAnimation;
    if (!target) return;
    switch (container.action) {
        case ActionType::Play: Play(*target, container, false); break;
        case ActionType::PlayReverse: Play(*target, container, true); break;
        case ActionType::Stop: target->Stop(); break;
        case ActionType::StopAndReset: StopAndReset(*target); break;
    }
}

void LES_CoroutineAnimation::Play(CoroutineAnimation& animation, ModelCoAnimEventContainer& eventContainer,
                                  bool isReversed) {
    ++runsStarted;
    // The pointer difference needs `eventContainer` to be an element of `events`; the third one
    // gives 2.
    runContainer = static_cast<std::size_t>(&eventContainer - events.data());
    reqCallbackOnEnd = eventContainer.doEventOnEnd;
    runHasProgressEvents = eventContainer.doProgressEvents;
    currProgressIndex = 0;
    // Comes last, so that a report made from inside this call already meets the new run's state.
    animation.Play(1, eventContainer.overrideDuration ? eventContainer.duration : kOwnDuration, isReversed);
}

void LES_CoroutineAnimation::StopAndReset(CoroutineAnimation& animation) {
    animation.Stop();
    animation.ResetAnim();
}

void LES_CoroutineAnimation::CoroutineAnimation_OnAnimationEnd() {
    ModelCoAnimEventContainer* run = RunContainer();
    // The flag is cleared before the event is raised, so a run started by that event keeps the
    // flag it sets for itself.
    if (std::exchange(reqCallbackOnEnd, false) && run) run->onDoneEvent.DoEventByHashCode(CurrEventService());
}

void LES_CoroutineAnimation::CoroutineAnimation_OnAnimationProgress(float percent) {
    // A raise may start another run, whose events must not be measured against this one's progress.
    const unsigned run = runsStarted;
    while (run == runsStarted && runHasProgressEvents) {
        ModelCoAnimEventContainer* container = RunContainer();
        if (!container || currProgressIndex >= container->progressEvents.size()) return;
        auto& progress = container->progressEvents[currProgressIndex];
        if (progress.timePercent > percent) return;
        // Advanced before raising, since a raise may start a run that sets the index to 0. With
        // events at 0.25 and 0.5, a report of 0.6 raises both in turn, and a later 0.7 raises
        // neither again.
        ++currProgressIndex;
        progress.onDoneEvent.DoEventByHashCode(CurrEventService());
    }
}

}  // namespace Oxa::inline Events
