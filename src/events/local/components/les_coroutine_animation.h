#pragma once

#include "events/local/les_do_event_selector.h"
#include "events/local/les_listener_base.h"
#include "toolkit/animation/coroutine_animation.h"

namespace Oxa::inline Events {

struct ModelCoAnimEventContainer final : LESContainerBase {
    enum class ActionType { Play, Stop, StopAndReset, PlayReverse };
    ENGINE_NESTED_ENUM(ActionType, Play, Stop, StopAndReset, PlayReverse)

    struct ProgressEvent {
        /// From 0 to 1 of the run.
        float timePercent = 0;
        LESDoEventSelector onDoneEvent;
        ENGINE_FIELDS(ProgressEvent, timePercent, onDoneEvent)
    };

    void OnHashEventCode() override;

    ActionType action = ActionType::Play;
    bool overrideDuration = false;
    float duration = 0;
    bool doEventOnEnd = false;
    LESDoEventSelector onDoneEvent;
    bool doProgressEvents = false;
    /// In order of time.
    std::vector<ProgressEvent> progressEvents;
    bool overrideTargetCoroutineAnimation = false;
    engine::Handle<CoroutineAnimation> coroutineAnimation;
    ENGINE_FIELDS(ModelCoAnimEventContainer, action, overrideDuration, duration, doEventOnEnd, onDoneEvent,
                  doProgressEvents, progressEvents, overrideTargetCoroutineAnimation, coroutineAnimation)
};

/// Plays and stops curve animations on events, and raises events as a run goes on and when it ends.
/// It follows one run at a time, and does not tell its animations apart when they report.
class LES_CoroutineAnimation final : public LESListenerBase<ModelCoAnimEventContainer> {
public:
    using ActionType = ModelCoAnimEventContainer::ActionType;

private:
    void OnInitialize() override;
    void OnLocalEventRecieved(ModelCoAnimEventContainer& container) override;
    void OnDestroy() override;

    void SucscribeToAnimation(engine::Handle<CoroutineAnimation> animation);
    void Play(CoroutineAnimation& animation, ModelCoAnimEventContainer& eventContainer, bool isReversed);
    static void StopAndReset(CoroutineAnimation& animation);
    void CoroutineAnimation_OnAnimationEnd();
    void CoroutineAnimation_OnAnimationProgress(float percent);

    /// The container that started the run, by its place in `events`, which stays good if the list grows.
    ModelCoAnimEventContainer* RunContainer();

    engine::OrderedSet<engine::Handle<CoroutineAnimation>> coroutineAnimations;
    std::size_t runContainer = SIZE_MAX;
    /// The run's end event is still to come.
    bool reqCallbackOnEnd = false;
    bool runHasProgressEvents = false;
    std::size_t currProgressIndex = 0;
    unsigned runsStarted = 0;

    /// The one on this object when empty.
    engine::Handle<CoroutineAnimation> coroutineAnimation;
    /// End and progress events work only with these.
    bool reqSubscribeOnEnd = false;
    bool reqSubscribeToProgress = false;
    ENGINE_FIELDS(LES_CoroutineAnimation, coroutineAnimation, reqSubscribeOnEnd, reqSubscribeToProgress)
};

}  // namespace Oxa::inline Events
