#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace Tarvenhold {
class BoostersContext;
}

namespace Tarvenhold::Classic {

class ADBoosterPlace;
class ADsSettingsSO;
class PlayerSavePosition;

/// Puts a booster on one of its places now and then, and runs down the boosts that were taken.
class ADBoostersCtrl final : public engine::Component {
private:
    void OnCreate() override;
    void FixedUpdate() override;
    void SpawnBoost();
    /// Null when no place will do.
    ADBoosterPlace* ChoosePlace(bool closeToPlayer) const;

    engine::Handle<ADsSettingsSO> aDsSettings;
    engine::Handle<BoostersContext> boostersContext;
    engine::Handle<PlayerSavePosition> playerSavePosition;
    float spawnNextTime = 0;

    std::vector<engine::Handle<ADBoosterPlace>> places;
    ENGINE_FIELDS(ADBoostersCtrl, places)
};

}  // namespace Tarvenhold::Classic
