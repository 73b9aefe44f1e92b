/*
 * Passes the readiness of rewarded ads to a derived widget through one handler, both on the
 * service's event and when asked to refresh, so a widget needs no separate code for its first
 * state.
 */
#include "pivot_ui/offers/rewarded_ad_widget.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/ads/ad_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Vinteral::AdService;

void RewardedAdWidget::OnCreate() {
    AdService::Instance()->OnCanShowRewardedAdChanged.Add(this, &RewardedAdWidget::OnAdReadyChanged);
}

void RewardedAdWidget::RefreshAdReadiness() {
    OnAdReadyChanged(AdService::Instance()->CanShowRewardedAd());
}

void RewardedAdWidget::SetUsable(ui::Button& button, ui::Image& loadingMark, bool usable) {
    button.SetInteractable(usable);
    loadingMark.SetEnabled(!usable);
}

}  // namespace Tarvenhold::Pivot
