/*
 * Turns the events of an animation clip into responses on the object's channel. OnAnimationEvent
 * picks the handler by the event's function name, and each handler dispatches its own kind of
 * response; the integer handler's also carries the number.
 */
#include "pivot/level/anim_clip_event_dispatcher.h"

#include "framework/helpers/dispatched_type.h"

namespace Tarvenhold::Pivot {

using Dravik::DispatchedType;
using Dravik::ERespond;

void AnimClipEventDispatcher::OnEventIntType(int number) {
    DispatchEvent(ERespond(DispatchedType::PostData, number));
}

void AnimClipEventDispatcher::OnClipStart() {
    DispatchEvent(ERespond(DispatchedType::Process_Start));
}

void AnimClipEventDispatcher::OnClipEnd() {
    DispatchEvent(ERespond(DispatchedType::Process_End_Finish));
}

// Names must match exactly, including case. An event with another name is passed over without a
// message.
void AnimClipEventDispatcher::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == "OnEventIntType") OnEventIntType(event.integer);
    if (event.function == "OnClipStart") OnClipStart();
    if (event.function == "OnClipEnd") OnClipEnd();
}

}  // namespace Tarvenhold::Pivot
