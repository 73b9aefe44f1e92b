#pragma once

#include "engine/scene/component.h"
#include "model/legs/tentacles_settings.h"

namespace engine {
class RigidBody;
}

namespace Tarvenhold {

class VenomeTentacle;

/// Walks a body on its legs.
class VenomeModelCtrl final : public engine::Component {
public:
    /// Only the first call counts.
    void Init();
    /// Whether a foot there would keep clear of the planted ones.
    bool CanPlacePoint(engine::Vec3 wPos, bool isIdle) const;
    const std::vector<engine::Handle<VenomeTentacle>>& Tentacles() const { return tentacles; }

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void UpdateBodyHeight();

    engine::Handle<engine::RigidBody> parentRigidbody;
    bool isInited = false;

    bool autoInitInStart = true;
    std::vector<engine::Handle<VenomeTentacle>> tentacles;
    TentaclesSettings tentacleSettings;
    ENGINE_FIELDS(VenomeModelCtrl, autoInitInStart, tentacles, tentacleSettings)
};

}  // namespace Tarvenhold
