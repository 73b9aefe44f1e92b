/*
 * Samples clips onto nodes as offsets from their rest pose and blends from one clip to the next.
 * Bind gives each clip a list of tracks matched to nodes, while nodes used by several clips share
 * one target. Sample then fills the targets and Apply writes them out, blended from the pose that
 * Hold saved. The first Apply records the rest pose, and Release puts it back.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/core/prefetch.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// Channels serve as array positions, and code below compares them by range, so the order of the
// enum matters.
constexpr std::size_t Index(Channel channel) {
    return static_cast<std::size_t>(channel);
}

/// A channel and the two after it.
Vec3 Triple(const ChannelValues& values, Channel first) {
    return {values[Index(first)], values[Index(first) + 1], values[Index(first) + 2]};
}

/// Angles take the short way, so that leaving a spin does not unwind it.
ChannelValues Blend(const ChannelValues& from, ChannelValues to, float weight) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        const bool isAngle = i >= Index(Channel::pitch) && i <= Index(Channel::roll);
        // From 350 to 10 degrees the difference is 20, not -340, so halfway is 360.
        to[i] = from[i] + (isAngle ? DeltaAngle(from[i], to[i]) : to[i] - from[i]) * weight;
    }
    return to;
}

}  // namespace

void PoseMixer::Bind(const AnimationClip* clip, Node& root) {
    // Added even for a null clip, so that indexes match the caller's states. Such a clip has no
    // bindings, and the nodes blend to rest.
    clips.push_back({clip && clip->Loops()});
    if (!clip) return;
    for (const Track& track : clip->Tracks()) {
        int matches = 0;
        // The name "." stands for the root itself, which takes the first place before any node
        // below it.
        if (std::ranges::count(track.names, ".") != 0) BindNode(root, track, matches++);
        BindBelow(root, track, matches);
    }
}

// Goes depth first and carries one count through the whole tree, so the places, and with them the
// lags, follow that order.
void PoseMixer::BindBelow(const Node& parent, const Track& track, int& matches) {
    for (Node* child : parent.Children()) {
        if (track.Matches(child->Name())) BindNode(*child, track, matches++);
        BindBelow(*child, track, matches);
    }
}

void PoseMixer::BindNode(Node& node, const Track& track, int place) {
    // One target for each node, however many clips and tracks move it; otherwise they would
    // overwrite each other's pose.
    const std::size_t index = std::ranges::find(targets, Handle(&node), &Target::node) - targets.begin();
    if (index == targets.size()) {
        targets.push_back({.node = &node, .isWidget = !!node.GetComponent<ui::Rect>()});
        // `faded` runs parallel to `targets`, so both must grow together.
        faded.emplace_back();
    }
    // With a delay of 0.1 and a lag of 0.05, the third match, place 2, starts 0.2 late.
    clips.back().bindings.push_back({&track, index, track.delay + track.lag * static_cast<float>(place)});

    Target& target = targets[index];
    // The flags add up over all clips. A part of the pose that no clip moves is not written, and
    // stays free for other code.
    for (const Motion& motion : track.motions) {
        if (motion.channel <= Channel::z) {
            target.moves = true;
        } else if (motion.channel <= Channel::roll) {
            target.turns = true;
        } else if (motion.channel <= Channel::scaleZ) {
            target.scales = true;
        } else {
            Faded& fade = faded[index];
            // A group comes before a graphic, and a node with neither does not fade.
            fade.group = node.GetComponent<ui::CanvasGroup>();
            if (!fade.group) fade.graphic = node.GetComponent<ui::Graphic>();
            target.fades = fade.group || fade.graphic;
        }
    }
}

void PoseMixer::AskAhead(int step, std::size_t clip) const {
    // The animator may ask before it has bound its clips.
    if (clip >= clips.size()) return;
    if (step == 0) {
        Prefetch(targets.data(), targets.size() * sizeof(Target));
        Prefetch(&clips[clip], sizeof(BoundClip));
        return;
    }
    Prefetch(clips[clip].bindings.data(), clips[clip].bindings.size() * sizeof(Binding));
    for (const Target& target : targets) {
        if (const Node* node = target.node.Get()) node->Prefetch();
    }
}

void PoseMixer::Sample(std::size_t clip, float cycles) {
    const BoundClip& bound = clips[clip];
    // In a loop, 2.3 cycles with a lag of 0.5 give 0.8. In a clip that plays once, 0.6 cycles with
    // a lag of 0.2 give (0.6 - 0.2) / 0.8 = 0.5.
    for (const Binding& binding : bound.bindings) {
        // A late node of a clip that plays once has less time, so that all of them end with the clip.
        const float fraction = bound.loops   ? Repeat(cycles - binding.lag, 1)
                               : cycles >= 1 ? 1
                                             : InverseLerp(std::min(binding.lag, 1.0F), 1, cycles);
        // Channels without a motion keep their rest values, to which the last Apply set them.
        ChannelValues& values = targets[binding.target].sampled;
        for (const Motion& motion : binding.track->motions) values[Index(motion.channel)] = motion.Evaluate(fraction);
    }
}

void PoseMixer::Apply(float weight) {
    // True on the first call after creation or a Release, when the nodes do not yet carry an
    // offset from here.
    const bool takesRest = !std::exchange(hasRest, true);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (takesRest) TakeRest(i);
        Target& target = targets[i];
        Show(i, weight < 1 ? Blend(faded[i].held, target.sampled, weight) : target.sampled);
        // Cleared for the next Sample, so a channel that only the old clip moved returns to rest.
        target.sampled = kChannelsAtRest;
    }
}

void PoseMixer::Hold() {
    // Takes what is shown, even halfway through a blend, so that an interrupted blend goes on
    // without a jump.
    for (std::size_t i = 0; i < targets.size(); ++i) faded[i].held = targets[i].shown;
}

void PoseMixer::Release() {
    // Without a recorded rest pose there is nothing to put back.
    if (!std::exchange(hasRest, false)) return;
    for (std::size_t i = 0; i < targets.size(); ++i) Show(i, kChannelsAtRest);
}

void PoseMixer::TakeRest(std::size_t index) {
    Target& target = targets[index];
    Faded& fade = faded[index];
    if (target.node) target.rest = target.node->LocalPose();
    fade.restAlpha = fade.group ? fade.group->Alpha() : fade.graphic ? fade.graphic->Alpha() : 1;
}

void PoseMixer::Show(std::size_t index, const ChannelValues& values) {
    Target& target = targets[index];
    Node* node = target.node.Get();
    // The node may be gone while its target stays in the list.
    if (!node) return;
    // A widget's rest is worked out anew from where it stands: at 110 with a shown offset of 10,
    // it is 100.
    if (target.moves) {
        // A widget's rest moves with the window's size.
        if (target.isWidget) target.rest.position = node->LocalPosition() - Triple(target.shown, Channel::x);
        node->SetLocalPosition(target.rest.position + Triple(values, Channel::x));
    }
    if (target.turns) node->SetLocalRotation(target.rest.rotation * Euler(Triple(values, Channel::pitch)));
    if (target.scales) {
        node->SetLocalScale(target.rest.scale * Triple(values, Channel::scaleX) * values[Index(Channel::scale)]);
    }
    // Stored only after the position is set, because a widget's rest is found with the offset
    // shown before.
    target.shown = values;
    if (!target.fades) return;
    const Faded& fade = faded[index];
    // A multiple of the rest alpha: a widget resting at 0.5 with a channel value of 0.5 shows
    // 0.25.
    const float alpha = Clamp01(fade.restAlpha * values[Index(Channel::alpha)]);
    if (fade.group) fade.group->SetAlpha(alpha);
    if (fade.graphic) fade.graphic->SetAlpha(alpha);
}

}  // namespace engine
