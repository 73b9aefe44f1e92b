#pragma once

#include "engine/content/asset.h"
#include "model/enums.h"
#include "model/shop/formula.h"

namespace engine::ui {
class Graphic;
class Image;
class Sprite;
}  // namespace engine::ui

namespace Tarvenhold {

/// The colours of an upgrade's icon.
struct IconStatStyle {
    /// Puts `picture` in `icon` in these colours. The background and the outline may be missing.
    void Paint(engine::ui::Image& icon, engine::Handle<engine::ui::Sprite> picture, engine::ui::Image* background,
               engine::ui::Graphic* outline) const;

    engine::Color fgColor{1, 1, 1, 1};
    engine::Color bgColor1{0.2509804F, 0.3215686F, 0.7098039F, 1};
    engine::Color bgColor2{0.5F, 0.5811965F, 1, 1};
    ENGINE_FIELDS(IconStatStyle, fgColor, bgColor1, bgColor2)
};

/// One stat on sale. It lives in its asset for the whole run, so a pointer to it may be kept.
struct StatUpgradeData {
    static constexpr int kNoMaximum = -1;

    std::string name;
    std::string shortName;
    StatType stat = StatType::Hp;
    CurrencyType currencyType = CurrencyType::Soft;
    IncNumFormat statFormat = IncNumFormat::Clean;
    /// The highest level shown. Shown levels start at 1, so this allows one purchase fewer.
    int maxLevel = kNoMaximum;
    /// The player level, counted from 0, that unlocks it.
    int openAtPLevel = 0;
    engine::Handle<engine::ui::Sprite> statSprite;
    /// {0} is the stat's value now, {1} its next.
    std::string desc;
    IconStatStyle iconStyle;
    /// Added to the player's base, at level 0 too.
    Formula statFormula;
    Formula costFormula;
    engine::Color Color{0, 0, 1, 1};
    ENGINE_FIELDS(StatUpgradeData, name, shortName, stat, currencyType, statFormat, maxLevel, openAtPLevel, statSprite,
                  desc, iconStyle, statFormula, costFormula, Color)
};

/// What the stat shop sells. A service.
class PlayerUpgradeShopSO final : public engine::Asset {
public:
    /// The first entry of that stat, or null.
    const StatUpgradeData* FindUpgrade(StatType stat) const;

    /// A format that paints its one argument in `toStatColor`.
    std::string toStatColorHex;

    engine::Color toStatColor;
    engine::Handle<engine::ui::Sprite> defaultLockIcon;
    std::vector<StatUpgradeData> upgradeStats;
    ENGINE_FIELDS(PlayerUpgradeShopSO, toStatColor, defaultLockIcon, upgradeStats)

private:
    void OnLoaded() override;
};

/// A stat as the registered shop presents it.
namespace StatTypeEx {
engine::Handle<engine::ui::Sprite> GetIcon(StatType stat);
/// "Null" for a stat that is not on sale.
std::string_view GetFullName(StatType stat);
}  // namespace StatTypeEx

}  // namespace Tarvenhold
