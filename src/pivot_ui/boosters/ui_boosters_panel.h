#pragma once

#include "engine/core/ordered_map.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/windows/window_handlers.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "pivot/interactive/booster_records.h"
#include "toolkit/pool/poolable_component.h"

namespace Tarvenhold::Pivot {

/// One running boost: its stat, a fill that grows, and the time left.
class UIBoosterPanelItem final : public Oxa::PoolableComponent<UIBoosterPanelItem> {
public:
    /// "1:15"; hours are dropped.
    static const std::string& GetTextFromSeconds(int seconds);

    void Init(const BoosterState& state);
    /// Redraws once for each whole second that has passed.
    void Refresh(const BoosterState& state);

private:
    static constexpr int SECONDS_HASH = 301;

    void OnCreated() override;
    void ApplyStyle(engine::Handle<engine::ui::Sprite> picture, const IconStatStyle& style) const;

    int lastSeconds = -1;

    engine::Handle<engine::ui::Image> statImage;
    // The other widgets are optional.
    engine::Handle<engine::ui::Image> timeFillImage;
    engine::Handle<engine::ui::Text> timerText;
    engine::Handle<engine::ui::Image> bgImage;
    engine::Handle<engine::ui::Graphic> bgOutline;
    bool useText = true;
    ENGINE_FIELDS(UIBoosterPanelItem, statImage, timeFillImage, timerText, bgImage, bgOutline, useText)
};

/// Lists the running boosts on the game screen.
class UIBoostersPanel final : public engine::Component,
                              public Oxa::IWindowCreatedHandler,
                              public Oxa::IWindowDataListener {
public:
    void OnCreated() override;
    void OnRegisterDataCallbacks(Oxa::IUIWindow& window) override;

private:
    void UpdateBoosterState(const BoosterState& state);
    engine::Handle<UIBoosterPanelItem> AddItem(const BoosterState& state);

    engine::OrderedMap<int, engine::Handle<UIBoosterPanelItem>> idToView;

    engine::Handle<UIBoosterPanelItem> itemTemplate;
    engine::Handle<engine::Node> itemsContainer;
    ENGINE_FIELDS(UIBoostersPanel, itemTemplate, itemsContainer)
};

}  // namespace Tarvenhold::Pivot
