#include "playtest/bot/spender.h"

namespace playtest {

bool Spender::Act(const Onlooker& screen) {
    if (TryTap(screen, "Buy") || TryTap(screen, "CloseShop")) return true;
    if (screen.Find("Charges") && TryTap(screen, "StartRage")) return true;
    if (screen.Find("UpgradeMark") && TryTap(screen, "OpenShop")) return true;
    return TakeFirstOffer(screen) || TryTap(screen, "CloseOffer");
}

bool Spender::TakeFirstOffer(const Onlooker& screen) {
    if (hasTakenOffer) return false;
    hasTakenOffer = TryTap(screen, "TakeOffer");
    return hasTakenOffer || TryTap(screen, "Gift");
}

}  // namespace playtest
