#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/animation/transition.h"
#include "engine/content/asset.h"

namespace engine {

class AnimationClip;

/// The states of an animator, the first of which it starts in, and the parameters that lead from one to another.
class AnimatorController final : public Asset {
public:
    struct State {
        Handle<AnimationClip> clip;
        float speed = 1;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        /// Conditions by the state that they lead to.
        Data to;
        ENGINE_FIELDS(State, clip, speed, behaviours, to)

        /// In the order in which they are tried: those from any state come first.
        std::vector<Transition> transitions;
    };

    const OrderedMap<std::string, State>& States() const { return states; }
    std::size_t ParameterCount() const { return parameters.size(); }
    /// The place of the parameter with this id and type.
    std::optional<std::size_t> FindParameter(int id, AnimatorParameterType type) const;

    void ReadContent(const Data& data, Reader& reader);

private:
    void AddTransitions(std::size_t from, const Data& written, bool fromAny, Reader& reader);

    std::vector<int> parameterIds;

    ParameterTypes parameters;
    OrderedMap<std::string, State> states;
    /// Like a state's `to`, for all states. Only a trigger leads from a state back into itself.
    Data any;
    /// Seconds, for the transitions that set none.
    float blend = 0.12F;
    ENGINE_FIELDS(AnimatorController, parameters, states, any, blend)
};

}  // namespace engine
