#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "model/enums.h"

namespace engine {
class WorldText;
}
namespace Oxa::inline Animation {
class CoroutineAnimation;
}

namespace Tarvenhold::Classic {

/// The sum that rises over the player at a converter. Its animation, on a child, plays when shown and hides itself.
class UIPlayerConvertCurrency final : public engine::Component {
public:
    /// The icon is the template's, whatever the currency.
    void Play(float amount, CurrencyType type) const;

private:
    void OnCreate() override;
    void FixedUpdate() override;

    engine::Handle<engine::WorldText> text;
    engine::Handle<Oxa::CoroutineAnimation> coroutineAnimation;
    ENGINE_FIELDS(UIPlayerConvertCurrency, text, coroutineAnimation)
};

}  // namespace Tarvenhold::Classic
