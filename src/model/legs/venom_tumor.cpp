/*
 * Shows a footprint when it is activated, and hides it on release while a deadline is set; the
 * physics step returns it to the pool once that passes.
 */
#include "model/legs/venom_tumor.h"

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "events/local/les_aggregator.h"
#include "toolkit/utils/vector2_ex.h"

using namespace engine;

namespace Tarvenhold {

void VenomTumor::OnActivated() {
    isInUse = true;
    Node& node = GetNode();
    if (useRandomYRotate) node.SetRotation(node.Rotation() * AngleAxis(Random().Range(0.0F, 360.0F), kUp));
    // Set outright, because IdleState multiplies the scale afterwards and a reused footprint would
    // otherwise keep growing.
    node.SetLocalScale(useRandomScale ? RandomScale() : templateScale);
    localEvents->Invoke(Tumor::Show);
}

Vec3 VenomTumor::RandomScale() const {
    using Oxa::Vector2Ex::RandomRange;
    return Vec3{RandomRange(xScaleRange), RandomRange(yScaleRange), RandomRange(zScaleRange)};
}

void VenomTumor::MarkReleased() {
    isInUse = false;
    returnToPoolTime = Time::Now() + returnToPoolDelay;
    localEvents->Invoke(Tumor::Hide);
}

void VenomTumor::FixedUpdate() {
    if (!isInUse && Time::Now() >= returnToPoolTime) ReturnToPool();
}

}  // namespace Tarvenhold
