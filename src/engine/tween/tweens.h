#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Node;
namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui

/// A shake swings to and fro about the starting value, and ends on it.
struct Shake {
    /// The widest swing on each axis.
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Starts tweens: `Tweens::ScaleTo(node, Vec3(1), 0.5F).SetEase(Ease::OutBack).OnComplete({this, &Card::OnShown})`.
/// They first move after this frame's updates. Of two that write the same value, the later one wins.
namespace Tweens {

Tween ColorTo(ui::Graphic& graphic, Color color, float seconds);
Tween FadeTo(ui::Graphic& graphic, float alpha, float seconds);
Tween FadeTo(ui::CanvasGroup& group, float alpha, float seconds);

/// The scale is local; positions are in the world.
Tween ScaleTo(Node& node, Vec3 scale, float seconds);
Tween MoveTo(Node& node, Vec3 position, float seconds);
/// Moves in `jumps` arcs that rise `height` above the straight way.
Tween JumpTo(Node& node, Vec3 position, float height, int jumps, float seconds);

Tween ShakeScale(Node& node, float seconds, const Shake& shake);
/// The strength is in degrees about the node's own axes.
Tween ShakeRotation(Node& node, float seconds, const Shake& shake);

/// Plays what is appended to it, one after the other. It dies with the target of any of its steps.
Tween Sequence();

}  // namespace Tweens
}  // namespace engine
