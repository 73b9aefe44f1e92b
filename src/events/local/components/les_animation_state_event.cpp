/*
 * Fires lists of events as an animator enters, plays and leaves a state. Each list goes to the
 * event service of the LES_Animator beside the animator, which is looked up on first need together
 * with the hashing of the event codes. Timed events are walked with `currIndex`, which entering
 * the state resets.
 */
#include "events/local/components/les_animation_state_event.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "events/local/components/les_animator.h"

using namespace engine;

namespace Oxa::inline Events {

void LES_AnimationStateEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    // Lies below every fraction of a cycle, so the first update is not taken for a new one.
    prevTime = -1;
    currIndex = 0;
    if (onEnterEvent) InvokeEvents(animator, enterEventsList);
}

void LES_AnimationStateEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // The test for an empty list also keeps the modulo in InvokeEventsByTime from dividing by
    // zero.
    if (!onUpdateEvent || updateEventsList.empty()) return;
    if (const LES_Animator* owner = GetLESAnimator(animator)) {
        // Keeps the place within the cycle: 2.25 becomes 0.25.
        InvokeEventsByTime(owner->CurrEventService(), std::fmod(state.normalizedTime, 1.0F));
    }
}

void LES_AnimationStateEvent::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    if (onExitEvent) InvokeEvents(animator, exitEventsList);
}

const LES_Animator* LES_AnimationStateEvent::GetLESAnimator(const Animator& animator) {
    if (!_lesAnimatorHash) HashData(animator);
    return _lesAnimatorHash.Get();
}

void LES_AnimationStateEvent::HashData(const Animator& animator) {
    _lesAnimatorHash = animator.GetComponent<LES_Animator>();
    HashEventCodes(enterEventsList);
    HashEventCodes(exitEventsList);
    HashEventCodes(updateEventsList);
}

void LES_AnimationStateEvent::InvokeEvents(const Animator& animator, std::vector<LESDoEventSelector>& events) {
    if (const LES_Animator* owner = GetLESAnimator(animator)) DoEventsByHashCode(events, owner->CurrEventService());
}

void LES_AnimationStateEvent::InvokeEventsByTime(LESAggregator* hub, float currT) {
    // With events at 0.2 and 0.9 and updates at 0.8 and then 0.1, the event at 0.9 fires before
    // the index restarts.
    if (currT < prevTime) {
        // A new cycle: first what the last one did not get to.
        InvokeEventsUpTo(hub, std::numeric_limits<float>::infinity());
        currIndex = 0;
    }
    InvokeEventsUpTo(hub, currT);
    if (wrapMode == EventsWrapMode::Loop) currIndex %= updateEventsList.size();
    prevTime = currT;
}

void LES_AnimationStateEvent::InvokeEventsUpTo(LESAggregator* hub, float time) {
    // Expects the list in order of time, since an early event behind a later one has to wait for
    // it.
    while (currIndex < updateEventsList.size() && time >= updateEventsList[currIndex].eventTime) {
        updateEventsList[currIndex++].DoEventByHashCode(hub);
    }
}

}  // namespace Oxa::inline Events
