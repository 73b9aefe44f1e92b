#pragma once

#include <span>

#include "model/stats/exp_level_base.h"

namespace Tarvenhold::Pivot {

/// The player's level, which is the index of the stage being played, counted through all chapters.
class VosselPlayerLevel final : public ExpLevelBase<> {
public:
    /// Builds the level table, and only then applies the saved record.
    void Init(std::span<const float> expArr);

    std::string SaveKey() const override { return "VosselPlayerLevel"; }
    /// Raises no events.
    void LoadData(const engine::StoredObject& record) override;

private:
    void WarnBeyondTheLastStage() const;

    engine::StoredObject hashedSaveData;
    bool isInited = false;
};

}  // namespace Tarvenhold::Pivot
