#pragma once

#include <optional>

#include "events/windows/ui_window_base.h"
#include "model/shop/stat_rows.h"
#include "model/stats/stats_layer.h"

namespace engine::ui {
class Button;
}

namespace Tarvenhold {
class PlayerUpgradeShopSO;
class StatsShopContext;
class UIStatUpgradeItem;
struct StatUpgradeData;
}  // namespace Tarvenhold

namespace Tarvenhold::Pivot {

/// The stat shop: a row for each upgrade. A `StatsLayer::StatData` sent to it, open or not, is one free level.
class UIPStatsShopScreen final : public Oxa::UIWindowBase {
public:
    const StatRows::Rows& StatItems() const { return statToItem.All(); }
    void PauseGame();
    void ResumeGame();

private:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    void AddRow(const StatUpgradeData& upgrade);
    void RefreshRow(UIStatUpgradeItem& row);
    void RefreshRows();
    void RefreshCanBuy();
    void RefreshAll();
    void OnRowClick(UIStatUpgradeItem& row);
    void OnCloseClick();
    void OnFreeUpgrade(const std::optional<StatsLayer::StatData>& reward);

    engine::Handle<StatsShopContext> statsShopContext;
    engine::Handle<PlayerUpgradeShopSO> shopSettings;
    StatRows statToItem;

    engine::Handle<engine::ui::Button> closeBtn;
    engine::Handle<UIStatUpgradeItem> itemTemplate;
    engine::Handle<engine::Node> contentTransform;
    /// The game's time scale while the shop is open.
    float _timeScaleValue = 1;
    ENGINE_FIELDS(UIPStatsShopScreen, closeBtn, itemTemplate, contentTransform, _timeScaleValue)
};

}  // namespace Tarvenhold::Pivot
