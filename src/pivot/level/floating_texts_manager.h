#pragma once

#include "engine/core/enum.h"
#include "toolkit/floating_text/floating_text_base.h"

namespace Tarvenhold::Pivot {

enum class VosselFloatingText { ExpLabel, LevelUp, PlayerDNA_OnEnemyEat, ExpPenaltyLabel };
ENGINE_ENUM(VosselFloatingText, ExpLabel, LevelUp, PlayerDNA_OnEnemyEat, ExpPenaltyLabel)

/// The edition's floating texts, with numbers in the game's format.
class FloatingTextsManager final : public Oxa::FloatingTextBase<VosselFloatingText> {
private:
    void OnInited() override;
};

}  // namespace Tarvenhold::Pivot
