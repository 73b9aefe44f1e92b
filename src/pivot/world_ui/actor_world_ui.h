#pragma once

#include "model/economy/enemy_reward.h"
#include "pivot/world_ui/ui_world_obj_follow.h"

namespace Tarvenhold::Pivot {

class UICurrencyDisplay;
class UIFollowStatsPanel;
class UIHpBar;
class UIKeyItemDisplay;
class UIResourceDisplay;

/// What floats over an actor: its hit points, what eating it gives, and whether it is too big. Every piece is optional.
class ActorWorldUI final : public UIWorldObjFollow<ActorWorldUI> {
public:
    /// From the pool; empty without a template or a pivot.
    static engine::Handle<ActorWorldUI> Get(engine::Handle<ActorWorldUI> prefab, engine::Handle<engine::Node> pivot,
                                            const EnemyReward& reward);

    engine::Handle<UIHpBar> HpBar() const { return hpBar; }
    void SetHpBarActive(bool active);
    void SetHpBarHpPercent(float hpPercent, float maxHp);
    void SetIsLockedActive(bool active);

    /// The parts of the reward that the bar shows.
    const SharedList<CurrencyPack>& CurrencyPacks() const { return currencyPacks; }
    const SharedList<GameplayResourcePack>& GameplayResourcePacks() const { return gameplayResourcePacks; }
    const SharedList<KeyItem>& KeyItems() const { return keyItems; }

private:
    void OnActivated() override;
    void RefreshShowing();

    SharedList<CurrencyPack> currencyPacks;
    SharedList<GameplayResourcePack> gameplayResourcePacks;
    SharedList<KeyItem> keyItems;

    engine::Handle<UIHpBar> hpBar;
    engine::Handle<UIFollowStatsPanel> rewardStatsPanel;
    engine::Handle<engine::Node> lockedImage;
    engine::Handle<UICurrencyDisplay> currencyDisplay;
    engine::Handle<UIResourceDisplay> resourceDisplay;
    engine::Handle<UIKeyItemDisplay> keyItemDisplay;
    ENGINE_FIELDS(ActorWorldUI, hpBar, rewardStatsPanel, lockedImage, currencyDisplay, resourceDisplay, keyItemDisplay)
};

}  // namespace Tarvenhold::Pivot
