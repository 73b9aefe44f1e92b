#pragma once

#include "engine/core/delegate.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace engine {
class Node;
}

namespace Tarvenhold::Pivot {

class Movement;
class PlayerVosselContext;
struct PlayerState;

/// Takes the player's scale and mass to what a stage gives for the experience gathered in it.
class PlayerSettingsTransition {
public:
    /// `onGrow` is called after every change. The movement has to outlive this.
    PlayerSettingsTransition(PlayerVosselContext& context, engine::Action onGrow, const Movement& movement,
                             engine::Node& modelTransform);

    /// Starts from the scale and mass reached so far. `duration` is in the curve's time.
    void Setup(const PlayerState& playerState, const engine::Curve& curve, float duration, bool playAnim, float speed,
               float rageModeMultiplier);
    void Tick(float deltaTime);
    void Stop();
    void Reset();

    bool IsDone() const { return isDone; }
    float T() const { return t; }

private:
    void Apply(float progress) const;

    engine::Handle<PlayerVosselContext> context;
    engine::Action StatsComparer_OnStatsChanged;
    const Movement& movement;
    engine::Handle<engine::Node> modelTransform;

    engine::Curve visualCurve;
    float playbackSpeed = 1;
    engine::Vec3 startModelScale;
    engine::Vec3 endModelScale;
    float startMass = 0;
    float endMass = 0;
    float endT = 0;
    float t = 0;
    bool isDone = true;
};

}  // namespace Tarvenhold::Pivot
