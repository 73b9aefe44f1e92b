#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "events/windows/window_handlers.h"
#include "pivot/level/upgrade_row.h"

namespace Tarvenhold {
class Currencies;
class StatsShopContext;
}  // namespace Tarvenhold

namespace Tarvenhold::Pivot {

class UIUpgradeStatIco;

/// The game screen's row of upgrade icons with their levels. Each opens the shop, once that is unlocked.
class UIUpgradesView final : public engine::Component, public Oxa::IWindowLifeCircleHandler, public IUpgradeRow {
public:
    const std::vector<engine::Handle<UIUpgradeStatIco>>& StatsList() const { return statsList; }
    std::vector<StatType> ShownStats() const override;

private:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    void OnStatUpgraded(StatType stat);
    void RefreshLevels();
    /// A level that comes from a meal, and not from the shop, would otherwise change unseen.
    void Pop(size_t index);
    void OpenShop_Click();

    std::vector<engine::Handle<UIUpgradeStatIco>> statsList;
    /// One for each icon.
    std::vector<engine::Tween> pops;
    engine::Handle<StatsShopContext> shopContext;
    engine::Handle<Currencies> currencies;

    engine::Handle<UIUpgradeStatIco> statTemplate;
    engine::Handle<engine::Node> contextTransform;
    std::vector<StatType> upgradesList;
    ENGINE_FIELDS(UIUpgradesView, statTemplate, contextTransform, upgradesList)
};

}  // namespace Tarvenhold::Pivot
