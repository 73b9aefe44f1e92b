#pragma once

#include "engine/content/fields.h"

namespace Tarvenhold::Pivot {

enum class SpawnMethods { Box, Circle };
ENGINE_ENUM(SpawnMethods, Box, Circle)

/// A shape on the ground from which random points are drawn.
class SpawnMethodBase {
public:
    virtual ~SpawnMethodBase() = default;
    virtual engine::Vec3 GetPoint(engine::Vec3 center) const = 0;
};

struct SpawnInBox final : SpawnMethodBase {
    engine::Vec3 GetPoint(engine::Vec3 center) const override;

    engine::Vec2 sizeXZ{1, 1};
    ENGINE_FIELDS(SpawnInBox, sizeXZ)
};

struct SpawnInCircle final : SpawnMethodBase {
    engine::Vec3 GetPoint(engine::Vec3 center) const override;

    float radius = 1;
    ENGINE_FIELDS(SpawnInCircle, radius)
};

/// Either shape, by a designer's choice. Until `ChooseMethod` has been called it yields the origin.
class SpawnMethodCtrl : public SpawnMethodBase {
public:
    void ChooseMethod() { hashedSpawnMethod = spawnMethod; }
    engine::Vec3 GetPoint(engine::Vec3 center) const override;

protected:
    SpawnMethods spawnMethod = SpawnMethods::Box;
    SpawnInCircle circleSpawn;
    SpawnInBox boxSpawn;

private:
    std::optional<SpawnMethods> hashedSpawnMethod;
    ENGINE_FIELDS(SpawnMethodCtrl, spawnMethod, circleSpawn, boxSpawn)
};

}  // namespace Tarvenhold::Pivot
