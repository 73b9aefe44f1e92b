#include "classic/screens/ui_no_ads_screen.h"

#include "classic/screens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

constexpr float kFadeInTime = 0.5F;
constexpr float kStayTime = 0.35F;
constexpr float kFadeOutTime = 0.25F;

}  // namespace

void UINoAdsScreen::OnOpen() {
    Tweens::FadeTo(*_image, 1, kFadeInTime).OnComplete({this, &UINoAdsScreen::FadeOut});
}

void UINoAdsScreen::FadeOut() {
    Tweens::FadeTo(*_image, 0, kFadeOutTime).SetDelay(kStayTime).OnComplete([] { RequestHide(Screens::NoAds); });
}

}  // namespace Tarvenhold::Classic
