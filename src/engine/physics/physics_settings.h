#pragma once

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

namespace engine {

/// Which layers meet. Content gives each layer a mask; a pair meets when either lists the other.
struct LayerMatrix {
    LayerMatrix() { rows.fill(LayerMask::Everything()); }
    void ReadContent(const Data& data, Reader& reader);

    std::array<LayerMask, 32> rows;
};

/// The asset `physics`. Without it, every layer meets every other.
class PhysicsSettings final : public Asset {
public:
    static const PhysicsSettings& Current();

    Vec3 Gravity() const { return gravity; }
    /// Whether colliders on these layers block and trigger each other.
    bool Meet(int layer, int other) const { return layer >= 0 && layer < 32 && meets.rows[layer].Contains(other); }

private:
    Vec3 gravity{0, -9.81F, 0};
    LayerMatrix meets;
    ENGINE_FIELDS(PhysicsSettings, gravity, meets)
};

}  // namespace engine
