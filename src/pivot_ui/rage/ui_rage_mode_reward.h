#pragma once

#include "engine/content/fields.h"
#include "events/windows/window_handlers.h"
#include "pivot_ui/offers/rewarded_ad_widget.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Tarvenhold::Pivot {

class PlayerVosselContext;
class RageModeSettingsSO;

/// On the global bus, when a rage starts and when it ends.
struct RageModeEvent {
    bool IsOn = false;
};

/// The game screen's rage button: a timed power-up that costs a charge or an ad, and then cools down.
/// Both times pass only while its window is open.
class UIRageModeReward final : public RewardedAdWidget,
                               public Oxa::IWindowCreatedHandler,
                               public Oxa::IWindowOpenHandler,
                               public Oxa::IWindowUpdateHandler {
public:
    static constexpr std::string_view CHARGES_SAVE_KEY = "RageModeCharges";
    static constexpr std::string_view TUTORIAL_SAVE_KEY = "RageModeTutorialTriggered";

    void AddCharge() { SetCharges(_currentCharges + 1); }
    int Charges() const { return _currentCharges; }
    /// Ends a running rage, and starts the cooldown.
    void InterruptRageMode();
    engine::Handle<engine::ui::Button> RageModeButton() const { return _rageModeButton; }
    /// Whether a press of the button would start a rage now.
    bool CanFire() const;

private:
    struct Context {};
    // In rage_states.h.
    class PreparedState;
    class ActiveState;
    class CooldownState;

    void OnCreate() override;
    void OnDestroy() override { _stateMachine.Dispose(); }
    void OnCreated() override;
    void OnOpen() override;
    void OnUpdate() override { _stateMachine.DoUpdate(); }
    void OnAdReadyChanged(bool ready) override;

    void ListenForMeals();
    bool IsLevelReached() const;
    void TryUnlock(float requiredExpShare);
    void ShowContainer();
    void OnRageModeButtonClick();
    void StartRage();
    void UseCharge() { SetCharges(_currentCharges - 1); }
    void SetCharges(int count);
    void RefreshChargeDisplay() const;

    engine::Handle<RageModeSettingsSO> _settings;
    engine::Handle<PlayerVosselContext> playerContext;
    int _currentCharges = 0;
    bool _isTutorialTriggered = false;
    bool hasOfferedTutorial = false;
    bool _isWaitingForInit = true;
    Context _context;
    Oxa::StateMachineClass<UIRageModeReward, Context> _stateMachine{this, &_context};

    engine::Handle<engine::ui::CanvasGroup> _containerCanvasGroup;
    engine::Handle<engine::ui::CanvasGroup> _vignette;
    engine::Handle<engine::ui::Button> _rageModeButton;
    engine::Handle<engine::ui::CanvasGroup> _preparedLayoutCanvasGroup;
    engine::Handle<engine::ui::CanvasGroup> _activeLayoutCanvasGroup;
    engine::Handle<engine::ui::CanvasGroup> _cooldownLayoutCanvasGroup;
    engine::Handle<engine::ui::Text> _amountText;
    engine::Handle<engine::Node> _adIcon;
    engine::Handle<engine::ui::Image> _remainingTimeFill;
    engine::Handle<engine::ui::Text> _remainingTimeText;
    engine::Handle<engine::ui::Image> _cooldownFill;
    engine::Handle<engine::ui::Text> _cooldownText;
    engine::Handle<engine::ui::Image> LoadingProcess;
    ENGINE_FIELDS(UIRageModeReward, _containerCanvasGroup, _vignette, _rageModeButton, _preparedLayoutCanvasGroup,
                  _activeLayoutCanvasGroup, _cooldownLayoutCanvasGroup, _amountText, _adIcon, _remainingTimeFill,
                  _remainingTimeText, _cooldownFill, _cooldownText, LoadingProcess)
};

}  // namespace Tarvenhold::Pivot
