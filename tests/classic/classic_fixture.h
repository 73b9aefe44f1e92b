#pragma once

#include <optional>

#include "classic/player/player_ctrl.h"
#include "classic/scene/ads_settings_so.h"
#include "classic/scene/game_context.h"
#include "model/economy/currencies.h"
#include "playtest/session.h"
#include "support/test_app.h"

namespace test {

/// The classic edition as it is shipped, from its first scene.
class ClassicFixture : public testing::Test {
protected:
    using PlayerContext = Tarvenhold::Classic::PlayerContext;

    /// Calling it again is a restart. It ends with the game screen open. `files` is further content.
    void Launch(std::map<std::string, std::string> files = {});
    /// Playtest steps, one to a line.
    void Do(std::string_view script);
    static bool Sees(std::string_view label);

    static Tarvenhold::Classic::GameContext& Game() { return Tarvenhold::Classic::GameContext::Instance(); }
    static PlayerContext& Model() { return Game().Player(); }
    Tarvenhold::Classic::PlayerCtrl& Player() { return app->Get<Tarvenhold::Classic::PlayerCtrl>("Player"); }
    static float Stat(Tarvenhold::StatType stat) { return Model().statsComparer[stat]; }
    static float Coins() { return Game().GetCurrencies().GetBalance(Tarvenhold::CurrencyType::Soft); }
    static void Earn(float coins) { Game().GetCurrencies().Transfer(Tarvenhold::CurrencyType::Soft, coins); }
    /// Counted from 1.
    static void ReachLevel(int level);

    /// Hands the player a reward, as a tentacle does.
    void Feed(const Tarvenhold::EnemyReward& reward);
    /// Puts the player there, and lets the triggers notice.
    void StepTo(engine::Vec3 place);

    TemporaryFolder saves;
    std::optional<TestApp> app;
    std::optional<playtest::Session> session;
};

}  // namespace test
