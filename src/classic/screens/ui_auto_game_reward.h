#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "model/economy/packs.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace engine::ui {
class Button;
}
namespace Tarvenhold::Pivot {
class UIMiniCurrencyBar;
class UIProgressBar;
}  // namespace Tarvenhold::Pivot

namespace Tarvenhold::Classic {

class ADsSettingsSO;

struct UIAutoGameRewardContext {
    engine::Handle<ADsSettingsSO> adSettings;
    CurrencyPack rewardPack;

    engine::Handle<engine::Node> adPanel;
    engine::Handle<engine::ui::Button> showADButton;
    engine::Handle<Pivot::UIProgressBar> timeLeftProgressBar;
    engine::Handle<Pivot::UIMiniCurrencyBar> currencyBar;
    ENGINE_FIELDS(UIAutoGameRewardContext, adPanel, showADButton, timeLeftProgressBar, currencyBar)
};

/// Offers money for an ad every so often, and the more the player has spent, the more.
class UIAutoGameReward final : public engine::Component {
public:
    /// Switching it on starts a new wait; switching it off freezes it as it is.
    void SetActive(bool active);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void ShowAD();
    void HandleADResult(bool success);

    UIAutoGameRewardContext context;
    ENGINE_FIELDS(UIAutoGameReward, context)

    bool isActive = false;
    Oxa::StateMachineClass<UIAutoGameReward, UIAutoGameRewardContext> stateMachine{this, &context};
};

}  // namespace Tarvenhold::Classic
