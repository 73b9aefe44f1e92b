/*
 * Hands clicks on the skip button to PlaceholderAds, and copies its progress into the bar's fill
 * every frame.
 */
#include "sdk/offline/ad_card.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/offline/placeholder_ads.h"

namespace sdk {

void AdCard::OnCreate() {
    skip->clicked.Add([] { PlaceholderAds::Instance().Skip(); });
}

void AdCard::LateUpdate() {
    progress->SetFillAmount(PlaceholderAds::Instance().Progress());
}

}  // namespace sdk
