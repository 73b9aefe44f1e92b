#pragma once

#include "model/enums.h"
#include "toolkit/pool/poolable_component.h"
#include "toolkit/spread/particle_container.h"

namespace Tarvenhold {

/// One piece of a currency in flight. Whoever spreads it sets its fields and moves it.
class SpreadItem final : public Oxa::PoolableComponent<SpreadItem> {
public:
    using ParticleContainer = Oxa::ParticleContainer;

    /// Its world scale when the pool made it; it is handed out at scale 0.
    engine::Vec3 InitScale() const { return initScale; }
    void SpawnParticle(engine::Vec3 position, bool isPathEnd) const;

    /// The flight's progress, from 0 to 1.
    float t = 0;
    engine::Handle<engine::Node> endTransform;
    engine::Delegate<void(SpreadItem&)> OnPathEnd;
    engine::Handle<engine::Tracked> context;
    engine::Vec3 startDir;
    engine::Vec3 startPoint;
    engine::Vec3 rotateDir;
    float rotateSpeed = 0;
    float startParcticleScaleMult = 0;
    float endParcticleScaleMult = 0;
    int itemCount = 0;
    CurrencyType resourceType = CurrencyType::Soft;

private:
    void OnCreated() override { initScale = GetNode().WorldScale(); }
    void OnActivated() override;
    void OnDeactivated() override { endTransform = nullptr; }

    engine::Vec3 initScale;

    ParticleContainer onSpawnParticlePrefab;
    ParticleContainer onEndParticlePrefab;
    ENGINE_FIELDS(SpreadItem, onSpawnParticlePrefab, onEndParticlePrefab)
};

}  // namespace Tarvenhold
