#include "classic/screens/ui_no_ads_screen.h"

#include "classic/screens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

constexpr float kFadeInTime = 0.5F;
constexpr float kStayTime = 0.35F;
constexpr float kFadeOutTime = 0.25F;

/// The notice is drawn in pieces, its icon and text over the image; a group on the image's node fades them all as one.
Tween Fade(ui::Image& image, float alpha, float seconds) {
    if (auto* group = image.GetNode().GetComponent<ui::CanvasGroup>()) return Tweens::FadeTo(*group, alpha, seconds);
    return Tweens::FadeTo(image, alpha, seconds);
}

}  // namespace

void UINoAdsScreen::OnOpen() {
    Fade(*_image, 1, kFadeInTime).OnComplete({this, &UINoAdsScreen::FadeOut});
}

void UINoAdsScreen::FadeOut() {
    Fade(*_image, 0, kFadeOutTime).SetDelay(kStayTime).OnComplete([] { RequestHide(Screens::NoAds); });
}

}  // namespace Tarvenhold::Classic
