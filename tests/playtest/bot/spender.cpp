#include "playtest/bot/spender.h"

namespace playtest {

bool Spender::Act(const Onlooker& screen) {
    if (TryTap(screen, "Buy") || TryTap(screen, "CloseShop")) return true;
    if (screen.Find("Charges") && TryTap(screen, "StartRage")) return true;
    if (screen.Find("UpgradeMark") && TryTap(screen, "OpenShop")) return true;
    return TakeFirstOffer(screen) || TryTap(screen, "CloseOffer");
}

bool Spender::TakeFirstOffer(const Onlooker& screen) {
    if (hasSeenOffer) return false;
    if (TryTap(screen, "TakeOffer")) {
        hasSeenOffer = true;
        return true;
    }
    // An offer whose ad has not loaded cannot be taken. One look at that is enough: it is closed, and the gifts
    // after it are left alone, or the bot would spend its time opening and shutting them.
    hasSeenOffer = screen.Find("TakeOffer").has_value();
    return !hasSeenOffer && TryTap(screen, "Gift");
}

}  // namespace playtest
