#pragma once

#include <optional>

#include "model/economy/currencies.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/interactive/booster_records.h"
#include "pivot/screens.h"
#include "support/test_app.h"

namespace test {

/// The game's own shop, rage, offer and tutorial templates over a small fixed balance, with no world.
/// Each level takes 100 experience; damage is 10, and its upgrade costs 50, 100 and so on for 5 more.
class ShopFixture : public testing::Test {
protected:
    struct Options {
        int level = 0;
        /// A YAML list.
        std::string offers = "[{rewardType: Currency, percentOfP1MaxEXP: 0.25}]";
        std::string rageSettings = "_initialCharges: 1";
    };

    /// Calling it again is a restart. It ends with the game screen open and an ad loaded.
    void Launch(const Options& options);
    void Launch() { Launch(Options()); }

    /// Presses the widget as a finger would, if one could.
    bool Tap(std::string_view name);
    bool Sees(std::string_view label) const;
    void WatchAd() { app->RunSeconds(4); }
    /// Unlocks the shop, and leaves its tutorial behind.
    void OpenShopWith(float coins);

    static void Earn(float coins);
    static float Coins();
    static float Stat(Tarvenhold::StatType stat) { return Player().statsComparer[stat]; }
    static Tarvenhold::Pivot::PlayerVosselContext& Player();
    static bool IsOpen(Tarvenhold::Pivot::Screens screen);
    /// As the end of a stage does, and the start of the next.
    static void HideAllWindows();
    static void ShowGameScreen();
    /// The last that the game screen was sent.
    Tarvenhold::Pivot::BoosterState ShownBoost();

    TemporaryFolder saves;
    std::optional<TestApp> app;
};

}  // namespace test
