#pragma once

#include "engine/animation/state_behaviour.h"
#include "events/local/les_do_event_selector.h"

namespace Oxa::inline Events {

class LES_Animator;

/// Raises events as an animator's state is entered, plays and is left, on the hub of the animator's `LES_Animator`.
class LES_AnimationStateEvent final : public engine::StateBehaviour {
public:
    enum class EventsWrapMode {
        Once,  ///< Each timed event once in a cycle.
        Loop,  ///< After the last timed event, all of them again in every frame until the cycle ends.
    };
    ENGINE_NESTED_ENUM(EventsWrapMode, Once, Loop)

    struct TimeToEvent final : LESDoEventSelector {
        /// From 0 to 1 of a cycle.
        float eventTime = 0;
        ENGINE_FIELDS(TimeToEvent, eventTime)
    };

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    const LES_Animator* GetLESAnimator(const engine::Animator& animator);
    void HashData(const engine::Animator& animator);
    void InvokeEvents(const engine::Animator& animator, std::vector<LESDoEventSelector>& events);
    void InvokeEventsByTime(LESAggregator* hub, float currT);
    void InvokeEventsUpTo(LESAggregator* hub, float time);

    engine::Handle<LES_Animator> _lesAnimatorHash;
    float prevTime = -1;
    std::size_t currIndex = 0;

    bool onEnterEvent = false;
    std::vector<LESDoEventSelector> enterEventsList;
    bool onExitEvent = false;
    std::vector<LESDoEventSelector> exitEventsList;
    bool onUpdateEvent = false;
    EventsWrapMode wrapMode = EventsWrapMode::Once;
    /// In order of time.
    std::vector<TimeToEvent> updateEventsList;
    ENGINE_FIELDS(LES_AnimationStateEvent, onEnterEvent, enterEventsList, onExitEvent, exitEventsList, onUpdateEvent,
                  wrapMode, updateEventsList)
};

}  // namespace Oxa::inline Events
