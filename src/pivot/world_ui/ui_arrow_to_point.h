/*
 * Declares the pointing arrow and the pair of colours it can be given. The arrow is a pooled world
 * follower: the base keeps it with its node, and this class adds a second node to point at.
 * Callers set that target and may then ask whether it is still worth pointing at.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "pivot/world_ui/ui_world_obj_follow.h"

namespace Tarvenhold::Pivot {

class StageEdibleObject;

struct ArrowColorStyle {
    engine::Color fg1Color{1, 0.8163534F, 1, 1};
    engine::Color bg1Color{0.2105732F, 0.1747063F, 0.245283F, 1};
    ENGINE_FIELDS(ArrowColorStyle, fg1Color, bg1Color)
};

/// The arrow that circles the player and points at a quest's target. A service.
class UIArrowToPoint final : public UIWorldObjFollow<UIArrowToPoint> {
public:
    void Init(engine::Handle<engine::Node> followed) override;
    /// Without a style it takes its own.
    void SetLookAtTarget(engine::Handle<engine::Node> lookAt, const ArrowColorStyle* style = nullptr);
    void SetSpriteActive(bool active) const;

    // Both distances grow with the node's world scale: a _radius of 2 at a scale of 1.5 gives 3.
    float Radius() const { return _radius * GetNode().WorldScale().y; }
    float HideDistance() const { return _hideDistance * GetNode().WorldScale().y; }
    engine::Handle<engine::Node> TargetTransform() const { return targetTransform; }
    /// Empty when the target is no edible.
    engine::Handle<StageEdibleObject> CurrTarget() const { return currTarget; }
    // Stricter than the check below: the target must be an edible that is alive and out of the
    // pool. A target of another kind gives false here but can still pass the other one.
    bool IsCurrentEnemyAvailable() const;
    bool CurrTransformAvailableAndEnabled() const { return targetTransform && targetTransform->IsActiveInHierarchy(); }

private:
    void UpdateRot() override;

    // SetLookAtTarget sets these two together; currTarget is the component found on
    // targetTransform's node.
    engine::Handle<engine::Node> targetTransform;
    engine::Handle<StageEdibleObject> currTarget;

    float _radius = 0;
    float _hideDistance = 0;
    engine::Handle<engine::Node> arrowObject;
    engine::Vec3 rotationOffset;
    engine::Handle<engine::SpriteRenderer> fg1Sprite;
    engine::Handle<engine::SpriteRenderer> bg1Sprite;
    ArrowColorStyle defaultArrowStyle;
    ENGINE_FIELDS(UIArrowToPoint, _radius, _hideDistance, arrowObject, rotationOffset, fg1Sprite, bg1Sprite,
                  defaultArrowStyle)
};

}  // namespace Tarvenhold::Pivot
