/*
 * Blends the player's scale and mass from their present values to those of a stage. Setup fixes
 * both ends and either applies the result at once or arms the animation, which Tick then drives
 * until the curve's time runs out. After each change of scale and mass the onGrow callback runs.
 */
#include "pivot/player/player_settings_transition.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/level/stage.h"
#include "pivot/player/movement.h"

using namespace engine;

namespace Tarvenhold::Pivot {

PlayerSettingsTransition::PlayerSettingsTransition(PlayerVosselContext& context, Action onGrow,
                                                   const Movement& movement, Node& modelTransform)
    : context(&context),
      StatsComparer_OnStatsChanged(std::move(onGrow)),
      movement(movement),
      modelTransform(&modelTransform) {}

void PlayerSettingsTransition::Setup(const PlayerState& playerState, const Curve& curve, float duration, bool playAnim,
                                     float speed, float rageModeMultiplier) {
    visualCurve = curve;
    playbackSpeed = speed;
    endT = duration;

    const float expProgress = context->playerLevelCtrl->ExpProgress();
    // Read from the live node, so a Setup in the middle of a transition goes on from the size
    // reached, without a jump.
    startModelScale = modelTransform->LocalScale();
    // The multiplier affects scale but not mass: a range value of 2 with a multiplier of 1.5 gives
    // 3.
    endModelScale = Vec3(playerState.modelScaleRange.Evaluate(expProgress) * rageModeMultiplier);

    RigidBody& body = *movement.Rigidbody();
    startMass = body.Mass();
    endMass = playerState.rigidbodyMassRange.Evaluate(expProgress);
    body.SetUseGravity(playerState.isUseGravity);
    // Gravity and the lock on height switch at once, even when the rest is animated. Without
    // gravity the body is held at its height.
    body.SetConstraints({.positionY = !playerState.isUseGravity});

    if (playAnim) return Reset();
    Stop();
    Apply(1);
}

void PlayerSettingsTransition::Tick(float deltaTime) {
    if (isDone) return;
    // Speed scales the curve's time: at speed 2 a duration of 1 lasts about half a second.
    t += playbackSpeed * deltaTime;
    Apply(visualCurve.Evaluate(t));
    // Tested after Apply, so the last step still shows the curve's value at or past the end.
    if (t > endT) Stop();
}

void PlayerSettingsTransition::Apply(float progress) const {
    modelTransform->SetLocalScale(Lerp(startModelScale, endModelScale, progress));
    movement.Rigidbody()->SetMass(Lerp(startMass, endMass, progress));
    StatsComparer_OnStatsChanged();
}

// Leaves scale and mass as they are. T() reads 0 afterwards, so IsDone() is what tells a finished
// transition from a fresh one.
void PlayerSettingsTransition::Stop() {
    isDone = true;
    t = 0;
}

void PlayerSettingsTransition::Reset() {
    isDone = false;
    t = 0;
}

}  // namespace Tarvenhold::Pivot
