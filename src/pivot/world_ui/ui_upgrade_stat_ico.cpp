#include "pivot/world_ui/ui_upgrade_stat_ico.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIUpgradeStatIco::Init(const StatUpgradeData& data) {
    statType = data.stat;
    ApplyData(data.statSprite, data.iconStyle);
}

void UIUpgradeStatIco::ApplyData(Handle<ui::Sprite> picture, const IconStatStyle& style) const {
    statImage->SetSprite(picture);
    statImage->SetColor(style.fgColor);
    if (bgImage) bgImage->SetColor(style.bgColor1);
    if (bgOutline) bgOutline->SetColor(style.bgColor2);
}

}  // namespace Tarvenhold::Pivot
