#pragma once

#include <vector>

#include "classic/boosters/ui_booster_view.h"

namespace Tarvenhold::Classic {

/// Lists the running boosts on the game screen.
class UIBoostersPanelCtrl final : public engine::Component {
public:
    /// Whether the timers are redrawn.
    void SetActive(bool active) { isActive = active; }

private:
    void OnCreate() override;
    void Update() override;
    void OnAddBoost(const BoostData& boost);
    /// Takes away every view of the boost's stat.
    void OnRemoveBoost(const BoostData& boost);

    bool isActive = false;
    engine::Handle<BoostersContext> boostersContex;
    std::vector<engine::Handle<UIBoosterView>> itemsList;

    engine::Handle<UIBoosterView> itemPrefab;
    engine::Handle<engine::Node> containerTransform;
    ENGINE_FIELDS(UIBoostersPanelCtrl, itemPrefab, containerTransform)
};

}  // namespace Tarvenhold::Classic
