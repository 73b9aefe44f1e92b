/*
 * Makes the tweens that game code asks for. Each pairs a getter and a setter of the target with a
 * function from starting value and progress to the new value, and Start hands the result to the
 * runner. Shakes draw their random path when they are made, so every loop repeats the same one.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <optional>

#include "engine/core/statics.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// Reads a property of its target when it first moves, and from then on writes `valueAt(start, progress)` to it.
template <class Target, class Value, class ValueAt>
class PropertyTween final : public TimedTween {
public:
    using Getter = Value (Target::*)() const;
    using Setter = void (Target::*)(Value);

    PropertyTween(Target& target, Getter get, Setter set, float seconds, ValueAt valueAt)
        : TimedTween(seconds), target(&target), get(get), set(set), valueAt(std::move(valueAt)) {
        // As an owner, the target takes the tween with it when it dies; Show relies on this and
        // does not test the handle.
        owners.push_back(target.GetIdentity());
        subject = &target;
    }

private:
    void Show(float progress) override {
        // Read after the delay and kept through loops and rewinds, so each loop sets off from the
        // same value.
        if (!start) start = (*target.*get)();
        (*target.*set)(valueAt(*start, progress));
    }

    Handle<Target> target;
    Getter get;
    Setter set;
    ValueAt valueAt;
    std::optional<Value> start;
};

template <class Target, class Value, class ValueAt>
Tween Start(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), float seconds, ValueAt valueAt) {
    using Running = PropertyTween<Target, Value, ValueAt>;
    return Static<TweenRunner>().Add(std::make_unique<Running>(target, get, set, seconds, std::move(valueAt)));
}

/// The straight way to `end`, which it meets exactly.
template <class Value>
auto Towards(Value end) {
    // Unclamped, so that Back and Elastic can pass the end: from 0 to 10, a progress of 1.1 gives
    // 11. The end itself is returned as given, because interpolation may round.
    return [end](Value start, float progress) { return progress == 1 ? end : LerpUnclamped(start, end, progress); };
}

/// The turning points of one shake, from rest to rest.
class Swings {
public:
    Swings(const Shake& shake, float seconds) : points(1) {
        constexpr int kMostSwings = 1000;
        RandomGenerator& random = Static<TweenRunner>().random;
        // The number of stretches between points. A vibrato of 10 over 0.5 seconds gives 5
        // stretches and 6 points, and with fadeOut the four between the ends have sizes 1, 0.8,
        // 0.6 and 0.4.
        const int count = Clamp(ToInt(static_cast<float>(shake.vibrato) * seconds), 2, kMostSwings);
        // 1 for each axis with strength and 0 for the others. Masking before normalizing keeps the
        // full length on the axes that are left: a strength along z alone swings between plus and
        // minus z.
        const Vec3 usedAxes = glm::abs(glm::sign(shake.strength));
        Vec3 direction = random.OnUnitSphere();
        for (int i = 0; i < count - 1; ++i) {
            const Vec3 axis = random.OnUnitSphere();
            const Quat stray = AngleAxis(random.Range(-shake.randomness, shake.randomness), axis);
            // Each swing heads for the side opposite the last, turned by a random stray.
            direction = Normalized(stray * -direction * usedAxes);
            const float size = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
            points.push_back(direction * shake.strength * size);
        }
        points.emplace_back();
    }

    Vec3 At(float progress) const {
        const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
        // Capped at the last stretch: with 6 points, progress 1 gives place 5 but starts from
        // point 4, so that point 5 is still there to be reached.
        const std::size_t from = std::min<std::size_t>(ToInt(place), points.size() - 2);
        // Eased within each stretch, so the movement slows down into every turning point.
        return Lerp(points[from], points[from + 1], Eased(Ease::InOutSine, place - static_cast<float>(from)));
    }

private:
    std::vector<Vec3> points;
};

}  // namespace

Tween Tweens::ColorTo(ui::Graphic& graphic, Color color, float seconds) {
    return Start(graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, seconds, Towards(color));
}

Tween Tweens::FadeTo(ui::Graphic& graphic, float alpha, float seconds) {
    return Start(graphic, &ui::Graphic::Alpha, &ui::Graphic::SetAlpha, seconds, Towards(alpha));
}

Tween Tweens::FadeTo(ui::CanvasGroup& group, float alpha, float seconds) {
    return Start(group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, seconds, Towards(alpha));
}

Tween Tweens::ScaleTo(Node& node, Vec3 scale, float seconds) {
    return Start(node, &Node::LocalScale, &Node::SetLocalScale, seconds, Towards(scale));
}

Tween Tweens::MoveTo(Node& node, Vec3 position, float seconds) {
    return Start(node, &Node::Position, &Node::SetPosition, seconds, Towards(position));
}

Tween Tweens::JumpTo(Node& node, Vec3 position, float height, int jumps, float seconds) {
    // Fewer than one jump counts as one.
    const float arcs = static_cast<float>(std::max(jumps, 1));
    return Start(node, &Node::Position, &Node::SetPosition, seconds, [=](Vec3 start, float progress) {
        // Clamped, so that an ease that overshoots starts no further arc. Progress is already
        // eased: under OutQuad the first of two jumps takes about 29% of the time.
        const float inArc = Repeat(Clamp01(progress) * arcs, 1);
        // The parabola is 0 at both ends of an arc and `height` in its middle: with two jumps,
        // progress 0.25 gives 4 * height * 0.5 * 0.5.
        return Towards(position)(start, progress) + kUp * (4 * height * inArc * (1 - inArc));
    });
}

Tween Tweens::ShakeScale(Node& node, float seconds, const Shake& shake) {
    auto scaleAt = [swings = Swings(shake, seconds)](Vec3 start, float progress) {
        return start + swings.At(progress);
    };
    // Linear, because Swings eases each stretch itself; another curve would crowd the swings
    // together.
    return Start(node, &Node::LocalScale, &Node::SetLocalScale, seconds, std::move(scaleAt)).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Node& node, float seconds, const Shake& shake) {
    auto turnAt = [swings = Swings(shake, seconds)](Quat start, float progress) {
        // Multiplied on the right, so the shake turns about the node's own axes as they stood at
        // the start.
        return start * Euler(swings.At(progress));
    };
    return Start(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, std::move(turnAt)).SetEase(Ease::Linear);
}

Tween Tweens::Sequence() {
    // Without steps a pass takes no time, so a sequence left empty completes at the runner's next
    // pass unless it has a delay or loops forever.
    return Static<TweenRunner>().Add(std::make_unique<TweenSequence>());
}

}  // namespace engine
