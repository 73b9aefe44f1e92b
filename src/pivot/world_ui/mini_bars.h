/*
 * Declares two small bars that pair an icon with a formatted amount. The currency bar redraws on
 * every Init, while the resource bar remembers its last pack and skips repeats.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/economy/packs.h"

namespace Tarvenhold::Pivot {

/// A currency's icon and an amount.
class UIMiniCurrencyBar final : public engine::Component {
public:
    void Init(CurrencyPack pack, bool numsHash = false) const;

private:
    engine::Handle<engine::ui::Image> _currencyIcon;
    // Optional: without it the bar shows just the icon.
    engine::Handle<engine::ui::Text> _text;
    IncNumFormat _incNumFormat = IncNumFormat::Clean;
    ENGINE_FIELDS(UIMiniCurrencyBar, _currencyIcon, _text, _incNumFormat)
};

/// A resource's icon and an amount.
class UIMiniResourceBar final : public engine::Component {
public:
    void Init(GameplayResourcePack pack, bool numsHash = false);

private:
    // The pack last drawn, empty until the first Init. It is runtime state, so it stays out of the
    // field list below.
    std::optional<GameplayResourcePack> shown;

    engine::Handle<engine::ui::Image> resourceIcon;
    engine::Handle<engine::ui::Text> resourceAmountText;
    IncNumFormat _incNumFormat = IncNumFormat::Clean;
    ENGINE_FIELDS(UIMiniResourceBar, resourceIcon, resourceAmountText, _incNumFormat)
};

}  // namespace Tarvenhold::Pivot
