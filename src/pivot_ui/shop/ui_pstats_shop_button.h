#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "events/windows/window_handlers.h"
#include "model/enums.h"

namespace engine::ui {
class Button;
}

namespace Tarvenhold {
class Currencies;
class StatsShopContext;
}  // namespace Tarvenhold

namespace Tarvenhold::Pivot {

/// The shop's button. It is locked until the player can first afford an upgrade, and then opens the shop tutorial.
class UIPStatsShopButton final : public engine::Component,
                                 public Oxa::IWindowCreatedHandler,
                                 public Oxa::IWindowOpenHandler {
public:
    static constexpr std::string_view SAVE_KEY = "UIPStatsShopButton-isOpen";

    bool IsUnlocked() const;
    /// As the player sees it. The preference can lag behind: a button found affordable at creation does not store it,
    /// and a progress reset deletes it while this button, kept across scenes, stays unlocked.
    bool IsShownUnlocked() const { return shownUnlocked; }
    engine::Handle<engine::ui::Button> Button() const { return button; }

private:
    void OnCreated() override;
    /// A tutorial that an earlier run left unfinished goes on where it was.
    void OnOpen() override;
    void OnCurrencyChange(CurrencyType type, float balance);
    void EnableBehaviors(bool on);

    engine::Handle<StatsShopContext> shopContext;
    engine::Handle<Currencies> currencies;
    bool shownUnlocked = false;
    bool hasOfferedTutorial = false;

    CurrencyType currencyType = CurrencyType::Soft;
    /// Enabled only while it is unlocked.
    std::vector<engine::Handle<engine::Component>> behaviors;
    engine::Handle<engine::ui::Button> button;
    ENGINE_FIELDS(UIPStatsShopButton, currencyType, behaviors, button)
};

}  // namespace Tarvenhold::Pivot
