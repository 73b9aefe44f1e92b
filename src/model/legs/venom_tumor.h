#pragma once

#include "toolkit/pool/poolable_component.h"

namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold {

/// A footprint's local events.
enum class Tumor { Show, Hide };
ENGINE_ENUM(Tumor, Show, Hide)

/// The mark that a planted foot leaves. It goes back to its pool a while after the foot has left.
class VenomTumor final : public Oxa::PoolableComponent<VenomTumor> {
public:
    void MarkReleased();

private:
    void OnCreated() override { templateScale = GetNode().LocalScale(); }
    void OnActivated() override;
    void FixedUpdate() override;
    engine::Vec3 RandomScale() const;

    engine::Vec3 templateScale;
    float returnToPoolTime = 0;
    bool isInUse = false;

    engine::Handle<Oxa::LESAggregator> localEvents;
    float returnToPoolDelay = 0;
    bool useRandomYRotate = false;
    bool useRandomScale = false;
    engine::Vec2 xScaleRange;
    engine::Vec2 yScaleRange;
    engine::Vec2 zScaleRange;
    ENGINE_FIELDS(VenomTumor, localEvents, returnToPoolDelay, useRandomYRotate, useRandomScale, xScaleRange,
                  yScaleRange, zScaleRange)
};

}  // namespace Tarvenhold
