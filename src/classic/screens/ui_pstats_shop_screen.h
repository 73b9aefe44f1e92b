/*
 * Declares a shop window that keeps its rows in one container and passes their clicks to the stats
 * context. The button, row prefab and parent node are listed in ENGINE_FIELDS, while the two
 * services are looked up on creation.
 */
#pragma once

#include "events/windows/ui_window_base.h"
#include "model/shop/stat_rows.h"

namespace engine::ui {
class Button;
}
namespace Tarvenhold {
class PlayerUpgradeShopSO;
class StatsShopContext;
class UIStatUpgradeItem;
struct StatUpgradeData;
}  // namespace Tarvenhold

namespace Tarvenhold::Classic {

/// The shop: a row for each stat on sale. The game goes on behind it.
class UIPStatsShopScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void AddRow(const StatUpgradeData& entry);
    // Gets the clicked row itself, so a single handler serves them all.
    void OnRowClicked(UIStatUpgradeItem& row);
    void RefreshCanBuy() const;
    void Close();

    engine::Handle<PlayerUpgradeShopSO> shopSettings;
    engine::Handle<StatsShopContext> statsShopContext;
    // Filled during creation; closing the window leaves the rows in place.
    StatRows statToItem;

    engine::Handle<engine::ui::Button> closeBtn;
    engine::Handle<UIStatUpgradeItem> itemPrefab;
    engine::Handle<engine::Node> contentTransform;
    ENGINE_FIELDS(UIPStatsShopScreen, closeBtn, itemPrefab, contentTransform)
};

}  // namespace Tarvenhold::Classic
