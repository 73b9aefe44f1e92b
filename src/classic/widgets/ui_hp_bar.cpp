/*
 * Fills and labels a bar that follows a node. Each fill setter writes its image and then refreshes
 * the text, which reads the amounts back from the images, so they are the only store of both
 * values.
 */
#include "classic/widgets/ui_hp_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pivot/world_ui/mini_bars.h"
#include "pivot/world_ui/ui_hp_bar.h"

using namespace engine;

namespace Tarvenhold::Classic {

void UIHpBar::OnCreate() {
    text->GetNode().SetActive(showPercentText);
    // Builds the texts that every bar shares.
    Pivot::PercentText(0);
}

void UIHpBar::Init(Handle<Node> followed, const SharedList<CurrencyPack>& currencyPacks, bool useArmor) {
    // Set before the fills, because each fill setter runs UpdateText, which reads this flag.
    isUseArmor = useArmor;
    Init(followed);
    SetArmorFillValue(useArmor ? 1 : 0);
    SetHpFillValue(1);
    for (std::size_t i = 0; i < miniCurrencyBars.size(); ++i) {
        // With three displays and one pack, the first display is filled and the other two are
        // hidden, which also clears what an earlier use left showing.
        const bool hasPack = i < currencyPacks.size();
        miniCurrencyBars[i]->GetNode().SetActive(hasPack);
        if (hasPack) miniCurrencyBars[i]->Init(currencyPacks[i], true);
    }
}

void UIHpBar::SetHpFillValue(float value) const {
    hpFillImage->SetFillAmount(value);
    UpdateText();
}

void UIHpBar::SetArmorFillValue(float value) const {
    armorFillImage->SetFillAmount(value);
    UpdateText();
}

void UIHpBar::SetVisible(bool visible) {
    isVisible = visible;
    for (const Handle<ui::Image>& image : {borderImage, hpFillImage, armorFillImage, damageFillImage})
        image->SetEnabled(visible);
    if (showPercentText) text->SetEnabled(visible);
}

void UIHpBar::UpdateText() const {
    if (!showPercentText) return;
    // Armor hides health in the text until it is used up: armor 0.4 over health 1 shows the
    // percentage of 0.4, and armor 0 that of health.
    const float armor = isUseArmor ? armorFillImage->FillAmount() : 0;
    const float fill = armor > 0 ? armor : hpFillImage->FillAmount();
    text->SetText(Pivot::PercentText(fill));
}

}  // namespace Tarvenhold::Classic
