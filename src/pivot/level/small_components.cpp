/*
 * Translates named animation events into responses on the object's event channel, and sets a
 * camera's field of view on creation.
 */
#include "pivot/level/small_components.h"

#include "engine/render/camera.h"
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

// Names must match exactly; any other name is ignored. The event's integer is passed on only for
// OnEventIntType.
void AnimClipEventDispatcher::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == "OnEventIntType") OnEventIntType(event.integer);
    if (event.function == "OnClipStart") OnClipStart();
    if (event.function == "OnClipEnd") OnClipEnd();
}

void CameraResizerFieldOfView::OnCreate() {
    _heightView = 1920;
    // The angle is a constant, not derived from _heightView.
    engine::Handle(GetComponent<engine::Camera>())->SetFieldOfView(58.71551F);
}

}  // namespace Tarvenhold::Pivot
