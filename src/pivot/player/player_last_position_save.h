#pragma once

#include <string>

#include "engine/math/math.h"
#include "model/saving/auto_save_load.h"

namespace engine {
class Node;
}

namespace Tarvenhold::Pivot {

/// A position as the save file holds it.
struct Vector3Serializable {
    static Vector3Serializable From(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    engine::Vec3 ToVector() const { return {x, y, z}; }
    /// "{1, 2, 3}"
    std::string ToString() const;

    float x = 0;
    float y = 0;
    float z = 0;
    ENGINE_STORED("Vector3Serializable", x, y, z)
};

/// Saves where the player is.
class PlayerLastPositionSave final : public AutoSaveLoadClass {
public:
    void Init(engine::Node& player);

    std::string SaveKey() const override { return "PlayerLastPositionSave"; }
    engine::StoredObject GetData() override;
    void LoadData(const engine::StoredObject& record) override;

    /// Zero when there is none.
    engine::Vec3 LastSavedPos;

private:
    engine::Handle<engine::Node> transform;
};

}  // namespace Tarvenhold::Pivot
