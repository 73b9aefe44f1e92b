/*
 * Fills a stat's icon: Init remembers the stat, then ApplyData lets the style paint the picture
 * and whichever optional background parts exist.
 */
#include "pivot/world_ui/ui_upgrade_stat_ico.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIUpgradeStatIco::Init(const StatUpgradeData& data) {
    statType = data.stat;
    ApplyData(data.statSprite, data.iconStyle);
}

void UIUpgradeStatIco::ApplyData(Handle<ui::Sprite> picture, const IconStatStyle& style) const {
    style.Paint(*statImage, picture, bgImage.Get(), bgOutline.Get());
}

}  // namespace Tarvenhold::Pivot
