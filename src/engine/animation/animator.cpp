/*
 * Steps a state machine once a frame: advance the time in the current state, send events, follow
 * at most one transition, then pose the nodes through the mixer. The states are bound on the first
 * frame and kept; an index into them is also the mixer's clip index. Listeners and behaviours run
 * in the middle of this and may disable the animator, which clears `state`, so the steps test it
 * again after such calls.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/render/model_renderer.h"

namespace engine {
namespace {

struct Shared {
    /// For warnings.
    std::unordered_map<int, std::string> parameterNames;
    RandomGenerator random;
};

}  // namespace

int Animator::ParameterId(std::string_view name) {
    const int id = StableId(name);
    // Keeps the name, since the id alone could not be turned back into text for a warning.
    Static<Shared>().parameterNames.try_emplace(id, name);
    return id;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!state) return {};
    return {controller ? controller->States().At(*state).first : std::string_view(), cycles};
}

void Animator::Set(int parameter, AnimatorParameterType type, float value) {
    const auto place = controller ? controller->FindParameter(parameter, type) : std::nullopt;
    if (place) {
        Parameters()[*place] = value;
    } else {
        Log::Warning("{} has no {} parameter \"{}\"", Describe(), EnumName(type),
                     Static<Shared>().parameterNames[parameter]);
    }
}

std::span<float> Animator::Parameters() {
    // Sized on first use: a parent may set one while it is created, which is before this is.
    parameters.resize(controller->ParameterCount());
    return parameters;
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // Puts the nodes back to rest and forgets that rest, so the next enabling takes a fresh one.
    mixer.Release();
    // The values go to 0 but the bound states stay, so enabling again does not repeat Bind.
    std::ranges::fill(parameters, 0.0F);
    state.reset();
}

void Animator::Animate(float seconds) {
    // A first frame only enters the state, without advancing it, yet may already follow a
    // transition below.
    state ? Advance(seconds) : Begin();
    if (state && controller) FollowTransition();
    if (state) ShowPose();
}

void Animator::AskAhead(int step) const {
    if (step == 0) {
        Prefetch(parameters.data(), parameters.size() * sizeof(float));
        Prefetch(renderers.data(), renderers.size() * sizeof(Handle<Renderer>));
        Prefetch(states.data(), states.size() * sizeof(OwnState));
    } else if (!renderers.empty()) {
        Prefetch(renderers.front().Get(), 2 * kCacheLine);
    }
    if (state) mixer.AskAhead(step, *state);
}

void Animator::Bind() {
    if (!controller) {
        states.push_back({clip.Get()});
    } else {
        for (const auto& [name, shared] : controller->States()) {
            states.push_back({clips.ValueOr(name, shared.clip).Get()});
            // Each animator gets its own copies, so behaviours that keep data do not share it
            // between animators.
            CopyValue(shared.behaviours, states.back().behaviours, Remap());
        }
    }
    for (const auto& [name, replacement] : clips) {
        if (!controller || !controller->States().contains(name))
            Log::Warning("{} has no state \"{}\"", Describe(), name);
    }
    // Bound in the order of `states`, including those without a clip, because the mixer is later
    // asked by the same index.
    for (const OwnState& each : states) mixer.Bind(each.clip, GetNode());
    GetNode().CollectComponentsInChildren<ModelRenderer>(renderers);
}

void Animator::Begin() {
    if (states.empty()) Bind();
    const bool scatters = randomStart && states[0].clip && states[0].clip->Loops();
    Enter(0, 0, scatters ? Static<Shared>().random.Value() : 0);
}

void Animator::Advance(float seconds) {
    const float rate = speed * (controller ? controller->States().At(*state).second.speed : 1);
    const AnimationClip* playing = states[*state].clip;
    // Time counts in cycles of the clip: 0.02 s at speed 2 in a clip of 0.5 s adds 0.08. Without a
    // clip, a cycle is one second at speed 1.
    const float step = seconds * rate / (playing ? playing->Length() : 1);
    // Time does not run backwards: a negative or non-finite step leaves the cycles as they are.
    if (step > 0 && std::isfinite(step)) cycles += step;
    // Not scaled by `speed`, so a blend takes its own number of seconds however fast the state
    // plays.
    secondsInState += seconds;
    SendEvents();
    Notify(&StateBehaviour::OnStateUpdate);
}

void Animator::FollowTransition() {
    const std::span<float> values = Parameters();
    // The first transition that holds wins, so their order is their priority.
    for (const Transition& transition : controller->States().At(*state).second.transitions) {
        if (!transition.condition.Holds(values, cycles)) continue;
        // Only the triggers of the transition taken are used up; others stay set for later states.
        transition.condition.ResetTriggers(values);
        Notify(&StateBehaviour::OnStateExit);
        // An exit behaviour may have disabled the animator, and entering now would start it again.
        if (!state) return;
        // Before the first pose there is nothing to blend from.
        return Enter(transition.to, mixer.HasPosed() ? transition.blend : 0);
    }
}

void Animator::Enter(std::size_t next, float blend, float startCycles) {
    // Must come before the new state is sampled: it keeps the pose now shown as the one to blend
    // from.
    mixer.Hold();
    state = next;
    cycles = startCycles;
    // Just below the start, so that an event exactly there, such as one at 0, still counts as
    // ahead.
    sentUpTo = std::nextafter(startCycles, -1.0F);
    blendSeconds = blend;
    secondsInState = 0;
    settled = false;
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Notify(Notice notice) {
    // Looks up `state` on every pass, as the behaviour just called may have cleared it.
    for (std::size_t i = 0; state && i < states[*state].behaviours.size(); ++i) {
        Guard(this, [&] { (*states[*state].behaviours[i].*notice)(*this, CurrentState()); });
    }
}

void Animator::SendEvents() {
    const AnimationClip* playing = states[*state].clip;
    // Moved on before any listener runs. The range excludes `from` and includes `cycles`, so
    // neighbouring frames neither repeat nor miss an event at their border.
    const float from = std::exchange(sentUpTo, cycles);
    if (!playing || playing->Events().empty()) return;

    constexpr int kMostCyclesAFrame = 8;
    // From 0.9 to 1.2 in a loop, an event at 0.1 is tried as 0.1 and then as 1.1, and only the
    // second is sent. A clip that plays once stays at cycle 0, so its events come once.
    const int last = playing->Loops() ? ToInt(cycles) : 0;
    // After a great leap the oldest cycles are skipped: going from 3 to 20 starts at cycle 12.
    for (int cycle = std::max(ToInt(from), last - kMostCyclesAFrame); cycle <= last; ++cycle) {
        for (const AnimationEvent& event : playing->Events()) {
            const float at = static_cast<float>(cycle) + event.at;
            if (!state) return;
            if (at > from && at <= cycles) Tell(&AnimationEventListener::OnAnimationEvent, event);
        }
    }
}

void Animator::ShowPose() {
    const AnimationClip* playing = states[*state].clip;
    const bool loops = playing && playing->Loops();
    // A settled loop is still posed while in view; a settled clip that has ended, or a state
    // without a clip, needs no more work.
    if (settled && !(loops && IsInView())) return;

    // 0.03 s into a blend of 0.12 s gives 0.25. A blend of 0 goes straight to 1 without dividing.
    const float weight = secondsInState < blendSeconds ? secondsInState / blendSeconds : 1;
    mixer.Sample(*state, cycles);
    mixer.Apply(weight);
    settled = weight == 1 && (loops || !playing || cycles >= 1);
}

bool Animator::IsInView() const {
    const auto isVisible = [](const Handle<Renderer>& renderer) { return renderer && renderer->IsVisible(); };
    // With no renderers below there is nothing to judge by, so the nodes count as in view.
    return renderers.empty() || std::ranges::any_of(renderers, isVisible);
}

}  // namespace engine
