#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Tarvenhold {

class ButtonStyle;
class StatsShopContext;
struct StatUpgradeData;

/// One row of a shop window.
class UIStatUpgradeItem final : public engine::Component {
public:
    void Init(const StatUpgradeData& data);
    /// `toStatColor` is the format that paints the next value: the shop asset's `toStatColorHex`.
    void Refresh(const StatsShopContext& shop, std::string_view toStatColor);
    /// Refreshes only what money and the player's level change; true when the upgrade can be bought.
    bool RefreshCanBuy(const StatsShopContext& shop);

    /// Throws before `Init`.
    const StatUpgradeData& Context() const;
    /// The price shown.
    float Cost() const { return cost; }
    engine::Handle<engine::ui::Button> UpgradeButton() const { return upgradeButton; }
    /// Plays the sound of a purchase, or of one that was refused.
    void SoundOutcome(bool isBought) const;

    /// Raised by a tap on the buy button also while it is greyed out, so that a refusal is heard.
    engine::Event<UIStatUpgradeItem&> OnClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked() { OnClick(*this); }
    void RefreshPrice(bool isMaxLevel);

    const StatUpgradeData* context = nullptr;
    float cost = 0;

    engine::Handle<engine::ui::Text> upgradeNameText;
    engine::Handle<engine::ui::Text> upgradeDescText;
    engine::Handle<engine::ui::Image> upgradeForegroundsImage;
    engine::Handle<engine::ui::Image> upgradeBackgroundImage;
    engine::Handle<engine::ui::Text> staticLevelText;
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::ui::Text> staticOpenAtPLevelText;
    engine::Handle<engine::ui::Text> openAtPLevelText;
    engine::Handle<engine::ui::Image> upgradeCostImage;
    engine::Handle<engine::ui::Text> upgradeCostText;
    engine::Handle<engine::ui::Text> maxLevelText;
    engine::Handle<engine::ui::Button> upgradeButton;
    engine::Handle<ButtonStyle> buyButtonStyle;
    engine::Handle<engine::AudioClip> purchaseSound;
    engine::Handle<engine::AudioClip> deniedSound;
    ENGINE_FIELDS(UIStatUpgradeItem, upgradeNameText, upgradeDescText, upgradeForegroundsImage, upgradeBackgroundImage,
                  staticLevelText, levelText, staticOpenAtPLevelText, openAtPLevelText, upgradeCostImage,
                  upgradeCostText, maxLevelText, upgradeButton, buyButtonStyle, purchaseSound, deniedSound)
};

}  // namespace Tarvenhold
