#pragma once

#include "events/local/les_listener_base.h"

namespace engine {
class ParticleSystem;
}

namespace Oxa::inline Events {

struct ModelFXEventContainer final : LESContainerBase {
    /// Whether an effect keeps its own size, or grows with the anchor.
    enum class ScaleMode { Prefab, Container };
    ENGINE_NESTED_ENUM(ScaleMode, Prefab, Container)

    /// Content may write just the template.
    struct FxData {
        void ReadContent(const engine::Data& data, engine::Reader& reader);

        engine::Handle<engine::ParticleSystem> particle;
        ScaleMode scaleMode = ScaleMode::Prefab;
        bool spawnAsChild = false;
        bool overrideScale = false;
        engine::Vec3 fxScale{1};
        ENGINE_FIELDS(FxData, particle, scaleMode, spawnAsChild, overrideScale, fxScale)
    };

    /// The anchor; the spawner's own object when empty.
    engine::Handle<engine::Node> spawnTransform;
    std::vector<FxData> particles;
    ENGINE_FIELDS(ModelFXEventContainer, spawnTransform, particles)
};

/// Spawns pooled particle effects on an event.
class LES_ParticlesPoolSpawner final : public LESListenerBase<ModelFXEventContainer> {
private:
    void OnLocalEventRecieved(ModelFXEventContainer& container) override;
};

}  // namespace Oxa::inline Events
