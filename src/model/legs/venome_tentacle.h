#pragma once

#include "engine/scene/component.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace engine {
class SkinnedMeshRenderer;
class TailChain;
}  // namespace engine

namespace Tarvenhold {

struct TentaclesSettings;

/// What the states of one leg share.
struct VenomeTentacleContext {
    void Init(TentaclesSettings& bodySettings);

    engine::Handle<TentaclesSettings> settings;
    /// A step has been taken since the last wait.
    bool resetMoveToDelay = false;
    /// The foot is planted.
    bool isOnPos = false;
    float InitTailLens = 0;

    /// The foot. It leaves the body at `Init`, so that it can stay behind.
    engine::Handle<engine::Node> ik;
    /// Optional.
    engine::Handle<engine::SkinnedMeshRenderer> renderer;
    engine::Handle<engine::TailChain> tailAnimator;
    /// The leg's direction from the body, about the world's up.
    float startAngleY = 0;
    ENGINE_FIELDS(VenomeTentacleContext, ik, renderer, tailAnimator, startAngleY)
};

/// One leg. Its foot stays planted while it is within a circle beside the body, and then steps ahead.
class VenomeTentacle final : public engine::Component {
public:
    void Init(TentaclesSettings& settings);
    void DoUpdate() { stateMachine.DoUpdate(); }
    /// Releases the footprint and destroys the foot.
    void Dispose();

    bool IsPlanted() const { return context.isOnPos; }
    engine::Vec3 FootPosition() const { return context.ik->Position(); }

    engine::Vec3 GetDirToCircleCenter() const;
    /// The circle's radius, and the distance of its centre from the body.
    float GetMaxDistance() const;
    float GetDistCenterOffset() const;
    engine::Vec3 GetCircleCenter(engine::Vec3 rootCenter) const;
    /// A random point ahead of the centre; at rest, the centre itself.
    engine::Vec3 GetPointInsideCircle(engine::Vec3 center, engine::Vec3 moveDir) const;
    engine::Vec3 GetStepPosition(engine::Vec3 rootCenter, engine::Vec3 moveDir) const;

private:
    /// The curve's value for how far the leg points along the move; 1 at rest.
    float FactorByMoveDir(const engine::Curve& curve) const;

    VenomeTentacleContext context;
    Oxa::StateMachineClass<VenomeTentacle, VenomeTentacleContext> stateMachine{this, &context};
    ENGINE_FIELDS(VenomeTentacle, context)
};

}  // namespace Tarvenhold
