/*
 * Looks up upgrades by stat in the shop asset and paints their icons. The StatTypeEx functions go
 * through the registered shop, so it must be registered before they are used, and they fall back
 * to no icon or a fixed name for a stat without an entry.
 */
#include "model/shop/player_upgrade_shop_so.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "model/required_service.h"

namespace Tarvenhold {

void IconStatStyle::Paint(engine::ui::Image& icon, engine::Handle<engine::ui::Sprite> picture,
                          engine::ui::Image* background, engine::ui::Graphic* outline) const {
    icon.SetSprite(picture);
    icon.SetColor(fgColor);
    if (background) background->SetColor(bgColor1);
    if (outline) outline->SetColor(bgColor2);
}

const StatUpgradeData* PlayerUpgradeShopSO::FindUpgrade(StatType stat) const {
    const auto found = std::ranges::find(upgradeStats, stat, &StatUpgradeData::stat);
    return found != upgradeStats.end() ? &*found : nullptr;
}

void PlayerUpgradeShopSO::OnLoaded() {
    // Built once the fields are loaded, as it needs toStatColor; the {0} stays in the text for a
    // later Format call.
    toStatColorHex = "<color=#" + toStatColor.ToHex() + ">{0}</color>";
}

engine::Handle<engine::ui::Sprite> StatTypeEx::GetIcon(StatType stat) {
    const StatUpgradeData* upgrade = RequiredService<PlayerUpgradeShopSO>().FindUpgrade(stat);
    return upgrade ? upgrade->statSprite : nullptr;
}

std::string_view StatTypeEx::GetFullName(StatType stat) {
    const StatUpgradeData* upgrade = RequiredService<PlayerUpgradeShopSO>().FindUpgrade(stat);
    return upgrade ? std::string_view(upgrade->name) : "Null";
}

}  // namespace Tarvenhold
