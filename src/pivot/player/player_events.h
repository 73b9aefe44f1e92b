#pragma once

#include "engine/core/enum.h"

namespace Tarvenhold::Pivot {

/// Raised on the player's hub.
enum class VosselPlayerEvents {
    OnEnemyEated,
    UpgradeTentacle,
    OnDead,
    OnStageTransitionStart,
    OnStageTransitionEnd,
    OnDamaged,
};
ENGINE_ENUM(VosselPlayerEvents, OnEnemyEated, UpgradeTentacle, OnDead, OnStageTransitionStart, OnStageTransitionEnd,
            OnDamaged)

/// What the player's model is to show. The player raises `ShowAllMeshes` at a respawn; hiding is up to content.
enum class Vossel_Player_States { ShowAllMeshes };
ENGINE_ENUM(Vossel_Player_States, ShowAllMeshes)

}  // namespace Tarvenhold::Pivot
