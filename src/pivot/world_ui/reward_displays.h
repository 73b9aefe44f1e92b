/*
 * Declares four components that show what a reward holds: stat upgrades, currencies, resources and
 * key items. Each takes its data as one shared list through a single public method and draws it
 * with the widgets named in its ENGINE_FIELDS. They don't refer to each other, so an owner can
 * fill them in any order. Only the resource display declares state outside those fields.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "model/economy/enemy_reward.h"
#include "pivot/world_ui/mini_bars.h"

namespace Tarvenhold::Pivot {

// The pieces of an actor's bar that tell what eating it gives.

class UIUpgradeStatIco;

/// The icons of free upgrades.
class UIFollowStatsPanel final : public engine::Component {
public:
    void Init(const SharedList<StatsLayer::StatData>& stats) const;

private:
    engine::Handle<engine::ui::Layout> layoutGroup;
    // Init is const, so it can't add or remove entries here; it has to work with the icons the
    // list already holds.
    std::vector<engine::Handle<UIUpgradeStatIco>> statIcons;
    ENGINE_FIELDS(UIFollowStatsPanel, layoutGroup, statIcons)
};

/// The sums of one currency, or of both.
class UICurrencyDisplay final : public engine::Component {
public:
    void ShowCurrencies(const SharedList<CurrencyPack>& packs) const;

private:
    engine::Handle<engine::Node> singleCurrencyPattern;
    engine::Handle<engine::Node> dualCurrencyPattern;
    engine::Handle<UIMiniCurrencyBar> singleCurrencyBar;
    engine::Handle<UIMiniCurrencyBar> dualCurrencyBarSoft;
    engine::Handle<UIMiniCurrencyBar> dualCurrencyBarHard;
    ENGINE_FIELDS(UICurrencyDisplay, singleCurrencyPattern, dualCurrencyPattern, singleCurrencyBar, dualCurrencyBarSoft,
                  dualCurrencyBarHard)
};

/// A bar for each resource.
class UIResourceDisplay final : public engine::Component {
public:
    // Not const, unlike the methods of the other displays, because the list of bars below can
    // change with the packs.
    void ShowResources(const SharedList<GameplayResourcePack>& packs);

private:
    void OnCreate() override;

    // Run-time state, left out of ENGINE_FIELDS.
    std::vector<engine::Handle<UIMiniResourceBar>> activeResourceBars;

    engine::Handle<engine::Node> resourceContainer;
    engine::Handle<UIMiniResourceBar> resourceTemplate;
    engine::Handle<engine::ui::Layout> horizontalLayoutGroup;
    ENGINE_FIELDS(UIResourceDisplay, resourceContainer, resourceTemplate, horizontalLayoutGroup)
};

/// The first key item.
class UIKeyItemDisplay final : public engine::Component {
public:
    void ShowKeyItems(const SharedList<KeyItem>& items) const;

private:
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::Node> container;
    ENGINE_FIELDS(UIKeyItemDisplay, iconImage, container)
};

}  // namespace Tarvenhold::Pivot
