#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/shop/player_upgrade_shop_so.h"

namespace Tarvenhold::Pivot {

/// A stat's picture in the stat's colours, with a level.
class UIUpgradeStatIco final : public engine::Component {
public:
    void Init(const StatUpgradeData& data);
    void ApplyData(engine::Handle<engine::ui::Sprite> picture, const IconStatStyle& style) const;
    void SetLevel(int level) const { text->SetText(std::to_string(level)); }
    engine::Handle<engine::ui::Button> Button() const { return button; }
    Tarvenhold::StatType StatType() const { return statType; }

private:
    Tarvenhold::StatType statType = Tarvenhold::StatType::Hp;

    engine::Handle<engine::ui::Image> statImage;
    /// These two are optional.
    engine::Handle<engine::ui::Image> bgImage;
    engine::Handle<engine::ui::Graphic> bgOutline;
    engine::Handle<engine::ui::Text> text;
    /// Only in the row of upgrades.
    engine::Handle<engine::ui::Button> button;
    ENGINE_FIELDS(UIUpgradeStatIco, statImage, bgImage, bgOutline, text, button)
};

}  // namespace Tarvenhold::Pivot
