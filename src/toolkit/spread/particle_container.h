#pragma once

#include "engine/content/fields.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {
class ParticleSystem;
}

namespace Oxa::inline ItemsSpread {

/// An effect and the size at which it plays.
struct ParticleContainer {
    /// Does nothing without a template.
    void Spawn(engine::Vec3 position, float scaleMult) const;

    engine::Handle<engine::ParticleSystem> prefab;
    engine::Vec3 scale{1};
    ENGINE_FIELDS(ParticleContainer, prefab, scale)
};

}  // namespace Oxa::inline ItemsSpread
