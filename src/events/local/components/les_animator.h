#pragma once

#include "engine/animation/animator_parameter.h"
#include "events/local/les_listener_base.h"

namespace engine {
class Animator;
}

namespace Oxa::inline Events {

struct AnimatorEventContainer final : LESContainerBase {
    /// One parameter and its new value. Content may write just the name of a trigger to set.
    struct SetData {
        void Init();
        void ApplyTo(engine::Animator& animator) const;
        void ReadContent(const engine::Data& data, engine::Reader& reader);

        std::string parameterName;
        engine::AnimatorParameterType parameterType = engine::AnimatorParameterType::Float;
        int intValue = 0;
        float floatValue = 0;
        bool boolValue = false;
        /// False resets the trigger.
        bool setTrigger = false;
        int parameterID = 0;
        ENGINE_FIELDS(SetData, parameterName, parameterType, intValue, floatValue, boolValue, setTrigger)
    };

    void Init();
    void ApplyParameterToAnimator(engine::Animator& animator) const;

    std::vector<SetData> setParamaters;
    ENGINE_FIELDS(AnimatorEventContainer, setParamaters)
};

/// Sets parameters of its object's animator on an event. The animator's states raise their events through it too.
class LES_Animator final : public LESListenerBase<AnimatorEventContainer> {
private:
    void OnInitialize() override;
    void OnLocalEventRecieved(AnimatorEventContainer& container) override;

    engine::Handle<engine::Animator> myAnimator;
};

}  // namespace Oxa::inline Events
