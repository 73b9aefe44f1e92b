#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/pool/poolable_component.h"
#include "toolkit/spread/particle_container.h"

namespace Oxa::inline ItemsSpread {

/// One flying item of a spread.
class SpreadItem : public PoolableComponent<SpreadItem> {
public:
    const ParticleContainer& StartPathFX() const { return startPathFX; }
    const ParticleContainer& EndPathFX() const { return endPathFX; }
    void RestoreScale() { GetNode().SetLocalScale(initPrefabScale); }

    std::uint64_t spreadID = 0;
    /// The part of the flight time that has passed.
    float t = 0;
    /// Set this to end the flight at the next step.
    bool forceDoneInNextUpdate = false;
    std::shared_ptr<void> context;
    engine::Handle<engine::Node> endTransform;
    engine::Vec3 startDir;
    engine::Vec3 startPoint;
    engine::Vec3 rotateDir;
    float rotateSpeed = 0;
    int currencyType = 0;
    float currencyAmount = 0;

protected:
    void OnCreated() override { initPrefabScale = GetNode().LocalScale(); }
    void OnActivated() override;
    void OnDeactivated() override { endTransform = nullptr; }

private:
    engine::Vec3 initPrefabScale{1};

    ParticleContainer startPathFX;
    ParticleContainer endPathFX;
    ENGINE_FIELDS(SpreadItem, startPathFX, endPathFX)
};

}  // namespace Oxa::inline ItemsSpread
