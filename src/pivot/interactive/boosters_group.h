#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvenhold::Pivot {

class StatBooster;

/// Boosters of which only one can be in use: the others hide until it has respawned.
class BoostersGroup final : public engine::Component {
public:
    /// Lists every booster on and below this object, in place of those listed.
    void Collect();
    /// Null shows them all again.
    void SetActiveBooster(const StatBooster* activeBooster) const;

private:
    void OnCreate() override;

    std::vector<engine::Handle<StatBooster>> boostersList;
    ENGINE_FIELDS(BoostersGroup, boostersList)
};

}  // namespace Tarvenhold::Pivot
