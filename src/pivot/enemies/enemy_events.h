#pragma once

#include "engine/core/enum.h"
#include "engine/core/handle.h"

namespace Tarvenhold::Pivot {

class StageEdibleObject;

/// Raised on an edible's hub, for its animation and effects. `OnDead` comes when it has been eaten.
enum class VosselEnemyEvents { OnDead, OnIdle, OnMove, OnRun, OnStartAttack, OnEndAttack, OnTargetDetect };
ENGINE_ENUM(VosselEnemyEvents, OnDead, OnIdle, OnMove, OnRun, OnStartAttack, OnEndAttack, OnTargetDetect)

/// Also on that hub, and only for show: a tentacle has taken hold of the edible, or has torn a part off it.
enum class EdibleCue { OnHooked, OnPartTorn };
ENGINE_ENUM(EdibleCue, OnHooked, OnPartTorn)

/// On the global bus, once for each eaten edible, before it goes back to its pool.
struct OnEnemyEated {
    explicit OnEnemyEated(engine::Handle<StageEdibleObject> enemy) : enemy(enemy) {}

    engine::Handle<StageEdibleObject> enemy;
};

/// On the global bus, when a rage trigger has died.
struct SpecialEnemyDefeatedEvent {};

}  // namespace Tarvenhold::Pivot
