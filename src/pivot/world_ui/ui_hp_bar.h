#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tarvenhold::Pivot {

/// "0%" to "100%" for a fraction, truncated and kept within those. The texts are built once for every bar of the run.
const std::string& PercentText(float fraction);

/// A bar of hit points, with an optional fill of armour over it and an optional text.
class UIHpBar final : public engine::Component {
public:
    enum class TextFormat { None, Percent, CurrMax, CurrMaxInt };
    ENGINE_NESTED_ENUM(TextFormat, None, Percent, CurrMax, CurrMaxInt)

    void Init(bool useArmor);
    /// The values are fractions.
    void SetHpFillValue(float value, float max);
    void SetArmorFillValue(float value, float max);

private:
    void OnCreate() override;
    void UpdateText() const;

    bool isUseArmor = false;
    float maxValue = 1;

    engine::Handle<engine::ui::Image> hpFillImage;
    engine::Handle<engine::ui::Image> armorFillImage;
    engine::Handle<engine::ui::Text> text;
    bool useHpGradient = false;
    /// From full to empty.
    engine::Gradient colorGradient;
    TextFormat textFormat = TextFormat::None;
    std::string currMaxFormat = "{0}/{1}";
    ENGINE_FIELDS(UIHpBar, hpFillImage, armorFillImage, text, useHpGradient, colorGradient, textFormat, currMaxFormat)
};

}  // namespace Tarvenhold::Pivot
