#pragma once

#include <span>

#include "engine/animation/animated.h"
#include "engine/animation/animation_event.h"
#include "engine/animation/animator_parameter.h"
#include "engine/animation/pose_mixer.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

class AnimatorController;
class Renderer;

/// Plays the states of a controller, or one clip, on the nodes below it.
/// Disabling it puts them back to rest and resets the parameters; enabling starts the first state afresh.
/// A loop is not posed while no model below is in view; its time and events go on either way.
class Animator final : public Animated {
public:
    Animator() : Animated(FrameStage::Animation) {}

    /// The same for a name in every animator and run.
    static int ParameterId(std::string_view name);
    /// A parameter that the controller lacks, or has with another type, gives a warning.
    void SetFloat(int parameter, float value) { Set(parameter, AnimatorParameterType::Float, value); }
    void SetInteger(int parameter, int value) { Set(parameter, AnimatorParameterType::Int, static_cast<float>(value)); }
    void SetBool(int parameter, bool value) { Set(parameter, AnimatorParameterType::Bool, value ? 1 : 0); }
    void SetTrigger(int parameter) { Set(parameter, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(int parameter) { Set(parameter, AnimatorParameterType::Trigger, 0); }

    /// The name is empty until the first state is entered, and for a single clip.
    AnimatorStateInfo CurrentState() const;

private:
    /// What this animator has of its own for a state of the controller.
    struct OwnState {
        const AnimationClip* clip = nullptr;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    using Notice = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void OnDisable() override;
    void Animate(float seconds) override;
    void AskAhead(int step) const override;
    void Set(int parameter, AnimatorParameterType type, float value);
    std::span<float> Parameters();
    void Bind();
    void Begin();
    void Advance(float seconds);
    void FollowTransition();
    void Enter(std::size_t next, float blend, float startCycles = 0);
    void Notify(Notice notice);
    void SendEvents();
    void ShowPose();
    bool IsInView() const;

    PoseMixer mixer;
    std::vector<OwnState> states;
    std::vector<float> parameters;
    std::vector<Handle<Renderer>> renderers;
    /// None until it begins. A callback that disables the animator ends the frame's work by clearing it.
    std::optional<std::size_t> state;
    float cycles = 0;
    /// Events up to here have been sent.
    float sentUpTo = 0;
    float blendSeconds = 0;
    float secondsInState = 0;
    /// The pose shown is the state's own: no longer a blend, and the last one of a clip that has ended.
    bool settled = false;

    Handle<AnimatorController> controller;
    /// Played when there is no controller.
    Handle<AnimationClip> clip;
    /// By state, in place of the controller's.
    OrderedMap<std::string, Handle<AnimationClip>> clips;
    float speed = 1;
    /// Starts a looping first state anywhere in its cycle, so that a crowd is out of step.
    bool randomStart = false;
    ENGINE_FIELDS(Animator, controller, clip, clips, speed, randomStart)
};

}  // namespace engine
