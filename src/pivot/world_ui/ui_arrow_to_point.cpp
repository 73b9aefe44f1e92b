/*
 * Keeps an arrow on a circle round the followed node and turns it towards a target. Init attaches
 * it to the node and publishes it as a service, and SetLookAtTarget chooses the target and the
 * colours. The base class's tick then reaches UpdateRot, which hides or moves the arrow.
 */
#include "pivot/world_ui/ui_arrow_to_point.h"

#include "pivot/enemies/stage_edible_object.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIArrowToPoint::Init(Handle<Node> followed) {
    WorldFollower::Init(followed);
    Oxa::ServicesStorage::Register<UIArrowToPoint>(this);
}

void UIArrowToPoint::SetLookAtTarget(Handle<Node> lookAt, const ArrowColorStyle* style) {
    // Colours change only together with the target: a call with the same target and another style
    // does nothing.
    if (lookAt == targetTransform) return;
    const ArrowColorStyle& colors = style ? *style : defaultArrowStyle;
    fg1Sprite->SetColor(colors.fg1Color);
    bg1Sprite->SetColor(colors.bg1Color);
    targetTransform = lookAt;
    currTarget = lookAt ? lookAt->GetComponent<StageEdibleObject>() : nullptr;
}

void UIArrowToPoint::SetSpriteActive(bool active) const {
    if (arrowObject) arrowObject->SetActive(active);
}

bool UIArrowToPoint::IsCurrentEnemyAvailable() const {
    // The handle is tested first, so an empty target gives false before anything is called on it.
    return currTarget && !currTarget->IsInPool() && currTarget->IsAlive();
}

void UIArrowToPoint::UpdateRot() {
    WorldFollower::UpdateRot();
    if (!targetTransform || !arrowObject) return SetSpriteActive(false);

    // Height is dropped, so distance and direction are both measured on the ground. With a radius
    // of 2, a target 10 units along x puts the arrow 2 units along x.
    const Vec3 way = Flat(targetTransform->Position() - GetNode().Position());
    SetSpriteActive(Length(way) >= HideDistance());
    if (!arrowObject->IsActive()) return;
    arrowObject->SetPositionAndRotation(GetNode().Position() + Normalized(way) * Radius(),
                                        LookRotation(way) * Euler(rotationOffset));
}

}  // namespace Tarvenhold::Pivot
