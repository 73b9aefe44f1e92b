/*
 * Shows one running boost as an icon and a countdown. Init ties the view to a boost and to the
 * context that holds the remaining times, and Tick then looks the time up again on each call, so
 * the view keeps no clock of its own.
 */
#include "classic/boosters/ui_booster_view.h"

#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/required_service.h"
#include "model/shop/player_upgrade_shop_so.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

constexpr int kPreparedSeconds = 300;

struct FirstView {
    bool isMade = false;
};

}  // namespace

void UIBoosterView::OnCreated() {
    if (std::exchange(Static<FirstView>().isMade, true)) return;
    for (int seconds = 0; seconds <= kPreparedSeconds; ++seconds) GetTextFromSeconds(seconds);
}

void UIBoosterView::Init(const BoostData& boost, BoostersContext& boosters) {
    context = &boost;
    boostersContext = &boosters;
    const StatUpgradeData* entry = RequiredService<PlayerUpgradeShopSO>().FindUpgrade(boost.statType);
    // The sprite is cleared for an unknown stat, since a pooled view may still carry the icon of
    // its last boost.
    statIcon->SetSprite(entry ? entry->statSprite : nullptr);
    Tick();
}

void UIBoosterView::Tick() {
    // The key is the boost's address, so Init must be given the very object that the context uses,
    // not a copy.
    const float* left = boostersContext->BoosterToDuration().Find(context);
    if (!left) return;
    // A boost in its last fraction of a second would read 0:00, and may stay so while time stands still.
    GetNode().SetActive(ToInt(*left) > 0);
    timerText->SetText(GetTextFromSeconds(ToInt(*left)));
}

const std::string& UIBoosterView::GetTextFromSeconds(int seconds) {
    std::string& text = secondsToString[seconds];
    // 245 seconds give 4 minutes and 5 seconds, written as 4:05.
    if (text.empty()) text = Format("{0:0}:{1:00}", seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace Tarvenhold::Classic
