#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "model/enums.h"

namespace engine {
class SpriteRenderer;
}

namespace Tarvenhold::Classic {

/// The sign over a converter, with the currency that it pays.
class UIConverterTip final : public engine::Component {
private:
    void OnCreate() override;
    void FixedUpdate() override;

    CurrencyType currency = CurrencyType::Soft;
    engine::Handle<engine::SpriteRenderer> softCurrencyImage;
    ENGINE_FIELDS(UIConverterTip, currency, softCurrencyImage)
};

}  // namespace Tarvenhold::Classic
