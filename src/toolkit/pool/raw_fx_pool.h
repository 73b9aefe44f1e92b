#pragma once

#include "toolkit/pool/pool_interfaces.h"
#include "toolkit/singleton/singleton_component.h"

namespace engine {
class ParticleSystem;
}

namespace Oxa::inline Pool {

/// Pools bare particle effects, and takes them back by itself once they have stopped.
class RawFXPool final : public SingletonComponent<RawFXPool>, public IDebuggablePool {
public:
    using Effect = engine::Handle<engine::ParticleSystem>;

    /// Runs once; creation calls it too.
    void Initialize();

    /// These two give the effect's node, or nothing for a missing template.
    engine::Handle<engine::Node> SpawnParticle(Effect reference, engine::Vec3 pos, engine::Quat rot);
    /// A template that carries a pooled component comes from that component's own pool.
    engine::Handle<engine::Node> UniversalSpawnParticle(Effect reference, engine::Vec3 pos, engine::Quat rot = {});
    void PrespawnParticles(Effect reference, int count);
    void ReturnAllToPool();
    PoolDebugInfo GetDebugInfo() const override;

private:
    void OnCreate() override { Initialize(); }
    void LateUpdate() override;
    engine::ParticleSystem* FirstResting(int prefabID);
    void TakeBack(engine::Node& effect);

    bool isInited = false;
    /// Where the next frame's checks go on.
    std::size_t listIndex = 0;
    std::vector<Effect> activeParticles;
    engine::OrderedMap<int, std::vector<Effect>> itemsPool;

    int maxChecksPerFrame = 10;
    ENGINE_FIELDS(RawFXPool, maxChecksPerFrame)
};

}  // namespace Oxa::inline Pool
