/*
 * Turns received events into parameter writes on the object's animator. Initialization finds the
 * animator and resolves parameter names to ids; each event then walks its container's list in
 * order and writes one entry after another. Without an animator, events have no effect.
 */
#include "events/local/components/les_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

using namespace engine;

namespace Oxa::inline Events {

void AnimatorEventContainer::SetData::Init() {
    // Must run before `ApplyTo`, which addresses the parameter by this id alone.
    parameterID = Animator::ParameterId(parameterName);
}

void AnimatorEventContainer::SetData::ApplyTo(Animator& animator) const {
    switch (parameterType) {
        case AnimatorParameterType::Float: return animator.SetFloat(parameterID, floatValue);
        case AnimatorParameterType::Int: return animator.SetInteger(parameterID, intValue);
        case AnimatorParameterType::Bool: return animator.SetBool(parameterID, boolValue);
        case AnimatorParameterType::Trigger:
            return setTrigger ? animator.SetTrigger(parameterID) : animator.ResetTrigger(parameterID);
    }
    Log::Warning("Not implemented received parameter: {}", EnumName(parameterType));
}

void AnimatorEventContainer::SetData::ReadContent(const Data& data, Reader& reader) {
    // Plain text sets both type and flag, because the defaults describe a float, and a trigger
    // left with `setTrigger` false would be reset.
    if (!data.IsText()) return ReadFields(*this, data, reader);
    parameterName = data.Text();
    parameterType = AnimatorParameterType::Trigger;
    setTrigger = true;
}

void AnimatorEventContainer::Init() {
    for (SetData& parameter : setParamaters) parameter.Init();
}

void AnimatorEventContainer::ApplyParameterToAnimator(Animator& animator) const {
    for (const SetData& parameter : setParamaters) parameter.ApplyTo(animator);
}

void LES_Animator::OnInitialize() {
    myAnimator = GetComponent<Animator>();
    for (AnimatorEventContainer& container : events) container.Init();
}

void LES_Animator::OnLocalEventRecieved(AnimatorEventContainer& container) {
    if (myAnimator) container.ApplyParameterToAnimator(*myAnimator);
}

}  // namespace Oxa::inline Events
