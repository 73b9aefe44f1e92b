/*
 * Keeps the player's ground position as two coordinates and a flag, and turns it into a stored
 * record and back. Height is not kept, so a reader that needs it must find it elsewhere.
 */
#pragma once

#include "engine/math/math.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold::Classic {

/// Where on the ground the player stands.
class PlayerSavePosition final : public AutoSaveLoadClass {
public:
    struct Data {
        float x = 0;
        float z = 0;
        // Tells a real save from the defaults, since x = 0 and z = 0 is also a valid place.
        bool isSaved = false;
        ENGINE_STORED("Tarvenhold.Data.PlayerSavePosition+Data", x, z, isSaved)
    };

    bool IsSaved() const { return data.isSaved; }
    engine::Vec3 Position() const { return {data.x, 0, data.z}; }
    // Sets the flag along with the coordinates: (3, 7, -2) is kept as x 3 and z -2, and Position()
    // gives back (3, 0, -2).
    void SetPosition(engine::Vec3 position) { data = {position.x, position.z, true}; }

    std::string SaveKey() const override { return "PlayerSavePosition"; }
    engine::StoredObject GetData() override { return engine::StoredObject::Of(data); }
    void LoadData(const engine::StoredObject& record) override {
        const std::shared_ptr<Data> stored = RecordOf<Data>(record, SaveKey());
        // Without a usable record everything returns to the defaults, so IsSaved() is false even
        // if a position was set before.
        data = stored ? *stored : Data();
    }

private:
    Data data;
};

}  // namespace Tarvenhold::Classic
