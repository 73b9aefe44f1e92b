#pragma once

#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/node.h"

namespace engine {

class AnimationClip;
namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui

/// Lays clips over the rest pose of the nodes that their tracks name. Only binding allocates.
class PoseMixer {
public:
    /// Finds the clip's nodes under `root`. Clips are numbered in the order of binding; null is one without tracks.
    void Bind(const AnimationClip* clip, Node& root);

    /// Lays a clip, this many cycles in, over what was sampled since the last `Apply`.
    void Sample(std::size_t clip, float cycles);
    /// Poses the nodes. Below 1, `weight` leaves part of the held pose. The first call takes their poses as the rest.
    void Apply(float weight = 1);
    bool HasPosed() const { return hasRest; }
    /// Asks for what the next `Sample` and `Apply` read: `step` 0 for the mixer's own lists, 1 for the nodes.
    void AskAhead(int step, std::size_t clip) const;
    /// Keeps the pose last applied, to fade from.
    void Hold();
    /// Puts the nodes back to rest, and forgets that rest.
    void Release();

private:
    // What every frame reads and writes, kept small: a crowd of animated things has thousands of these.
    struct Target {
        Handle<Node> node;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool isWidget = false;
        bool fades = false;
        Pose rest;
        ChannelValues sampled = kChannelsAtRest;
        ChannelValues shown = kChannelsAtRest;
    };
    // The rest of a target, read by fades and by blends only.
    struct Faded {
        Handle<ui::CanvasGroup> group;
        Handle<ui::Graphic> graphic;
        float restAlpha = 1;
        ChannelValues held = kChannelsAtRest;
    };

    struct Binding {
        const Track* track;
        std::size_t target;
        float lag;
    };

    struct BoundClip {
        bool loops = false;
        std::vector<Binding> bindings;
    };

    void BindBelow(const Node& parent, const Track& track, int& matches);
    void BindNode(Node& node, const Track& track, int place);
    void TakeRest(std::size_t index);
    void Show(std::size_t index, const ChannelValues& values);

    std::vector<Target> targets;
    /// One for each target.
    std::vector<Faded> faded;
    std::vector<BoundClip> clips;
    bool hasRest = false;
};

}  // namespace engine
