/*
 * Declares a currency counter whose currency and number format are set as fields of the component.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/enums.h"

namespace Tarvenhold::Pivot {

/// A counter of one currency.
class UICurrencyPanel final : public engine::Component {
public:
    // Changes the text alone. The panel follows no balance itself, so its owner must call this
    // after each change.
    void SetValue(float amount) const;

private:
    void OnCreate() override;

    CurrencyType currencyType = CurrencyType::Soft;
    IncNumFormat format = IncNumFormat::CleanUntil_1000;
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::Image> currencyImage;
    ENGINE_FIELDS(UICurrencyPanel, currencyType, format, text, currencyImage)
};

}  // namespace Tarvenhold::Pivot
