#pragma once

#include <string>

#include "engine/math/curve.h"
#include "events/windows/ui_window_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Tarvenhold {
class BoostersContext;
class PlayerUpgradeShopSO;
struct BoostData;
}  // namespace Tarvenhold

namespace Tarvenhold::Classic {

class ADBoosterPlace;

/// Offers the boost of a place for an ad. Its data is the `Handle<ADBoosterPlace>`. It slides in, and stays until it
/// has slid out.
class UIBoosterADScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ReleaseButtons();
    void RefreshBoosterPlace(const engine::Handle<ADBoosterPlace>& place);
    void ShowAD();
    void HandleADResult(bool success);
    void Close();
    void Slide(bool isShow);
    engine::Routine MoveFromTo(engine::Handle<engine::Node> target, bool isShow);

    bool isActive = false;
    engine::Handle<PlayerUpgradeShopSO> upgradeShopSO;
    engine::Handle<BoostersContext> boostersContext;
    engine::Handle<ADBoosterPlace> boostPlace;
    const BoostData* boostData = nullptr;

    engine::Handle<engine::ui::Button> showADBtn;
    engine::Handle<engine::ui::Button> closeBtn;
    engine::Handle<engine::ui::Image> statImage;
    engine::Handle<engine::ui::Text> statName;
    engine::Handle<engine::ui::Text> statDesc;
    engine::Handle<engine::Node> animateTransform;
    /// Its local height over seconds; each lasts until its last key.
    engine::Curve showCurve;
    engine::Curve hideCurve;
    std::string descFormat = "Increase by {0}{1} for {2} seconds";
    std::string postfixPercent = "%.";
    std::string postfixNormal = ".";
    ENGINE_FIELDS(UIBoosterADScreen, showADBtn, closeBtn, statImage, statName, statDesc, animateTransform, showCurve,
                  hideCurve, descFormat, postfixPercent, postfixNormal)
};

}  // namespace Tarvenhold::Classic
