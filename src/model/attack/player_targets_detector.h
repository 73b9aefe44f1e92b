#pragma once

#include <unordered_set>

#include "engine/core/event.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "model/targets/target.h"

namespace engine {
class CapsuleCollider;
}
namespace Oxa::inline Utils {
class ProxySceneObject;
}

namespace Tarvenhold {

/// Lists the targets inside one of the player's triggers: those with a collider on their own object.
/// A target that is destroyed or goes back to its pool drops out without a notice, as all do when the
/// detector's object is deactivated.
class PlayerTargetsDetector final : public engine::Component, public engine::TriggerListener {
public:
    /// `playerRoot` carries the `ITarget` that targets are told about.
    void Init(engine::Node& playerRoot);

    /// In order of entry, until sorted. Walk it by index, and ask anew after anything that may change it.
    const std::vector<TargetRef>& Targets();
    bool HasTarget(IEnemyTarget* target) const;
    /// Ignores one that is dead or listed.
    void AddTarget(IEnemyTarget& target);
    void RemoveTarget(IEnemyTarget& target);
    void InvokeTargetsChanged() const { OnTargetsListChanged(); }
    void SortTargetsByDistance();
    /// Whether no obstacle stands between.
    bool IsVisible(const ITarget& target) const;

    float Radius() const;
    float WorldRadius() const { return Radius() * GetNode().LocalScale().x; }
    void SetDetectRadius(float radius);
    void UpdateVisual();
    void SetVisualActive(bool isActive);
    int ObstaclesMaskInt() const { return static_cast<int>(obstaclesMask.bits); }

    engine::Event<> OnTargetsListChanged;
    engine::Event<> OnTargetsIncreased;

private:
    void OnCreate() override;
    void OnDisable() override;
    bool ListensThrough(const engine::Collider& own) const override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void DropEndedLives();

    engine::Handle<ITarget> player;
    std::vector<TargetRef> targets;
    /// The same targets, to answer whether one is listed without a walk.
    std::unordered_set<TargetRef> targetsHash;

    engine::Handle<engine::CapsuleCollider> sphereCollider;
    engine::LayerMask obstaclesMask;
    /// Where the line of sight starts and ends, in heights of the detector's and the target's world scale.
    float rayFromUpOffset = 0.5F;
    float rayToUpOffset = 0.5F;
    engine::Handle<engine::Node> visualTransform;
    engine::Handle<engine::Node> visualSpite;
    engine::Handle<engine::Node> fx;
    /// The visual's scale for each unit of radius.
    float scaleMult = 0.19525F;
    bool autoInit = true;
    engine::Handle<Oxa::ProxySceneObject> proxyToPlayerRoot;
    ENGINE_FIELDS(PlayerTargetsDetector, sphereCollider, obstaclesMask, rayFromUpOffset, rayToUpOffset, visualTransform,
                  visualSpite, fx, scaleMult, autoInit, proxyToPlayerRoot)
};

}  // namespace Tarvenhold
