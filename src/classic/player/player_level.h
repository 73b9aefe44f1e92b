#pragma once

#include "model/stats/exp_level_base.h"

namespace Tarvenhold::Classic {

/// The classic player's saved level. It lives, with its table, inside the settings asset.
class PlayerLevel final : public ExpLevelBase<> {
public:
    /// Tells the publisher of a new level, counted from 1.
    void AddExp(float amount) override;

    std::string SaveKey() const override { return "PlayerLevel"; }
    bool InitInContructor() const override { return false; }
};

}  // namespace Tarvenhold::Classic
