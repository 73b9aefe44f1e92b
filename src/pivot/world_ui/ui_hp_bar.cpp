/*
 * Drives the hit point and armour fills of a bar and the text that goes with them. Init sets the
 * starting fills; after that each setter stores the maximum, changes its image and calls
 * UpdateText. The text is worked out from the images' fill amounts, so an image must be changed
 * before the text is updated.
 */
#include "pivot/world_ui/ui_hp_bar.h"

#include <array>

#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "model/economy/numbers_format_so.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

struct PercentTexts {
    PercentTexts() {
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(i) + "%";
    }

    // The index is the percentage, and 0 and 100 both count, hence 101 entries.
    std::array<std::string, 101> texts;
};

}  // namespace

const std::string& PercentText(float fraction) {
    // 0.999 gives 99%, so 100% appears only for a full value; 1.2 is clamped to 100%.
    return Static<PercentTexts>().texts[Clamp(ToInt(fraction * 100), 0, 100)];
}

void UIHpBar::OnCreate() {
    if (text) text->GetNode().SetActive(textFormat != TextFormat::None);
    // Built by the first bar, so that no change of any bar formats one.
    Static<PercentTexts>();
}

void UIHpBar::Init(bool useArmor) {
    isUseArmor = useArmor;
    armorFillImage->SetFillAmount(useArmor ? 1 : 0);
    hpFillImage->SetFillAmount(1);
}

void UIHpBar::SetHpFillValue(float value, float max) {
    maxValue = max;
    hpFillImage->SetFillAmount(value);
    // The gradient runs from full to empty, so it is read at one minus the fill: a fill of 0.25
    // takes the colour at 0.75.
    if (useHpGradient) hpFillImage->SetColor(colorGradient.Evaluate(1 - hpFillImage->FillAmount()));
    UpdateText();
}

void UIHpBar::SetArmorFillValue(float value, float max) {
    maxValue = max;
    armorFillImage->SetFillAmount(value);
    UpdateText();
}

void UIHpBar::UpdateText() const {
    if (!text || textFormat == TextFormat::None) return;
    // The text follows the armour while some is left, then turns to the hit points.
    const bool showsArmor = isUseArmor && armorFillImage->FillAmount() > 0;
    const float fill = (showsArmor ? armorFillImage : hpFillImage)->FillAmount();
    if (textFormat == TextFormat::Percent) return text->SetText(PercentText(fill));

    const IncNumFormat style = textFormat == TextFormat::CurrMax ? IncNumFormat::Fractional : IncNumFormat::Clean;
    // A fill of 0.5 with a maximum of 80 passes on 40 and 80.
    text->SetText(
        Format(currMaxFormat, NumsEx::ToIncFormat(fill * maxValue, style), NumsEx::ToIncFormat(maxValue, style)));
}

}  // namespace Tarvenhold::Pivot
