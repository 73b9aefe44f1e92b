/*
 * Declares a bar that follows a node and shows health, armor and carried currency. The fill
 * setters are const because they change only the images and the text behind the handles, not the
 * bar's own fields.
 */
#pragma once

#include <vector>

#include "model/economy/packs.h"
#include "model/economy/shared_list.h"
#include "pivot/world_ui/ui_world_obj_follow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Tarvenhold::Pivot {
class UIMiniCurrencyBar;
}

namespace Tarvenhold::Classic {

/// The health of a hooked enemy, and the money that it carries.
class UIHpBar final : public Pivot::UIWorldObjFollow<UIHpBar> {
public:
    using WorldFollower::Init;
    /// Packs beyond its coin displays are not shown.
    void Init(engine::Handle<engine::Node> followed, const SharedList<CurrencyPack>& currencyPacks, bool useArmor);
    void SetHpFillValue(float value) const;
    void SetArmorFillValue(float value) const;
    // Tells what SetVisible was last given, not whether the node is active.
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible);

private:
    void OnCreate() override;
    void UpdateText() const;

    bool isVisible = true;
    // Lets the percentage follow the armor fill while that is above 0; set by the Init that takes
    // packs.
    bool isUseArmor = false;

    engine::Handle<engine::ui::Image> borderImage;
    engine::Handle<engine::ui::Image> hpFillImage;
    engine::Handle<engine::ui::Image> armorFillImage;
    engine::Handle<engine::ui::Image> damageFillImage;
    engine::Handle<engine::ui::Text> text;
    // Read in OnCreate to switch the text's node on or off, so a later change would not bring the
    // text back.
    bool showPercentText = false;
    // Filled from the front, one pack each in the order of the list.
    std::vector<engine::Handle<Pivot::UIMiniCurrencyBar>> miniCurrencyBars;
    ENGINE_FIELDS(UIHpBar, borderImage, hpFillImage, armorFillImage, damageFillImage, text, showPercentText,
                  miniCurrencyBars)
};

}  // namespace Tarvenhold::Classic
