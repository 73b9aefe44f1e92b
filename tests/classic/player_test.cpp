#include "classic/structures/gate.h"
#include "classic_fixture.h"
#include "engine/scene/scenes.h"
#include "pivot/interactive/inventory.h"
#include "toolkit/services_storage.h"

#include <fstream>

namespace test {
namespace {

using namespace engine;
using namespace Tarvenhold;
using namespace Tarvenhold::Classic;

using ClassicPlayer = ClassicFixture;

EnemyReward Prey(float size, float coins = 0, float exp = 0) {
    EnemyReward reward;
    reward.reqStoreSize = size;
    reward.exp = exp;
    reward.currencyPacks = {{CurrencyType::Soft, coins}};
    return reward;
}

TEST_F(ClassicPlayer, TheBotFillsSellsBuysAndPassesTheFirstGateAndARestartKeepsItAll) {
    Launch();
    bool wasFull = false;
    for (int i = 0; i < 60 && !wasFull; ++i) {
        Do("play 0.5");
        wasFull = Sees("Cargo is Full");
    }
    EXPECT_TRUE(wasFull);
    Do("play-until level-started 5");
    EXPECT_GT(Game().GetCurrencies().GetTotalSpended(CurrencyType::Soft), 0);
    const Gate& gate = app->Get<Gate>("FarmGate");
    for (int i = 0;
         i < 120 && !(Player().Position().x > gate.GetNode().Position().x && Model().store->CurrStoreSize() > 0); ++i)
        Do("play 0.5");
    EXPECT_GT(Player().Position().x, gate.GetNode().Position().x);

    const Vec3 position = Player().Position();
    const auto progress = [] { return std::tuple(Model().playerLevel->Level(), Coins(), Stat(StatType::Damage)); };
    const auto before = progress();
    const float cargo = Model().store->CurrStoreSize();
    Launch();
    EXPECT_THAT(Player().Position(), IsNear(position, 0.1F));
    EXPECT_EQ(progress(), before);
    EXPECT_GE(Model().store->CurrStoreSize(), cargo);
    EXPECT_TRUE(app->Get<Gate>("GardenGate").IsOpen());
    EXPECT_TRUE(app->Get<Gate>("FarmGate").IsOpen());
    EXPECT_FALSE(app->Get<Gate>("PondGate").IsOpen());
}

TEST_F(ClassicPlayer, ARewardThatDoesNotFitIsDroppedWhole) {
    Launch();
    const float room = Model().store->MaxStoreSize();
    Feed(Prey(room - 2, 5, 1));
    Feed(Prey(2.5F, 100, 7));
    EXPECT_EQ(Model().store->CurrStoreSize(), room - 2);
    EXPECT_EQ(Model().playerLevel->CurrExp(), 1);

    Feed(Prey(2, 4, 1));
    EXPECT_EQ(Model().store->CurrStoreSize(), room);
    EXPECT_EQ(Model().store->StoredCurrencies().GetBalance(CurrencyType::Soft), 9);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ClassicPlayer, KeyItemsAreSkippedWithoutAnInventory) {
    Launch();
    EnemyReward reward = Prey(1, 0, 3);
    reward.keyItems = {{KeyItemType::Key, 2}};
    Feed(reward);
    EXPECT_EQ(Model().playerLevel->CurrExp(), 3);

    const auto inventory = std::make_shared<Pivot::Inventory>();
    Oxa::ServicesStorage::Register<Pivot::Inventory>(inventory);
    Feed(reward);
    EXPECT_TRUE(inventory->HasItem(KeyItemType::Key, 2));
}

TEST_F(ClassicPlayer, AConverterPaysForTheCargoAndShowsTheSumOnce) {
    Launch();
    Feed(Prey(2, 37));
    StepTo(app->Find("Converter").Position());
    EXPECT_EQ(Coins(), 37);
    EXPECT_EQ(Model().store->CurrStoreSize(), 0);
    EXPECT_TRUE(app->Find("Rising").IsActive());

    StepTo({});
    app->RunSeconds(2);
    StepTo(app->Find("Converter").Position());
    EXPECT_FALSE(app->Find("Rising").IsActive());
}

TEST_F(ClassicPlayer, AClosedGateStopsItAndAnOpenOneDoesNot) {
    Launch();
    Player().GetPlayerAttack().SetCanInitiateAttack(false);
    Do("stick 0 1\nwait 4");
    EXPECT_NEAR(Player().Position().z, 9.3F, 0.3F);
    EXPECT_FALSE(app->Find("Arrow").IsActive());

    app->Get<Gate>("GardenGate").SetOpen(false);
    Do("wait 2.5");
    EXPECT_GT(Player().Position().z, 13);
    EXPECT_TRUE(app->Find("Arrow").IsActive());

    Model().GlobalMovementAllow = false;
    const Vec3 held = Player().Position();
    Do("wait 0.5");
    EXPECT_THAT(Player().Position(), IsNear(held));
}

TEST_F(ClassicPlayer, SlidesRoundTheConverterAndAlongFencesPastTheirGates) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec2 stick;
        bool gateOpen;
        /// Where it must have got to, along x or z.
        int axis;
        float beyond;
    };
    const Case cases[] = {
        {"meets the converter off centre from the gate", {-3, 0, 8}, {0, -1}, false, 2, 2},
        {"meets the converter square on", {-3.4F, 0, 8}, {0, -1}, false, 2, 2},
        {"meets the converter from the yard", {-3, 0, 1}, {0, 1}, false, 2, 8},
        {"presses along the fence past a shut gate", {-6, 0, 8.5F}, {1, 1}, false, 0, 2},
        {"and back the other way", {6, 0, 8.5F}, {-1, 1}, false, 0, -2},
        {"and outside it", {-6, 0, 11.5F}, {1, -1}, false, 0, 2},
        {"at a gate that is turned", {8.5F, 0, -6}, {1, 1}, false, 2, 2},
        {"goes round the fence's end into an open gate", {-6, 0, 8.5F}, {1, 1}, true, 2, 12},
    };
    for (const Case& each : cases) {
        Launch();
        Player().GetPlayerAttack().SetCanInitiateAttack(false);
        if (each.gateOpen) app->Get<Gate>("GardenGate").SetOpen(true);
        StepTo(each.from);
        Do(fmt::format("stick {} {}\nwait 3", each.stick.x, each.stick.y));
        const float reached = Player().Position()[each.axis];
        EXPECT_TRUE(each.beyond > each.from[each.axis] ? reached > each.beyond : reached < each.beyond)
            << each.name << ": held at " << testing::PrintToString(Player().Position());
    }
}

TEST_F(ClassicPlayer, EverySkinCanBeWornAndHunts) {
    Launch();
    for (PlayerSkins skin : EnumValues<PlayerSkins>()) {
        SCOPED_TRACE(EnumName(skin));
        Player().SetSkin(skin);
        ASSERT_TRUE(Player().Skin());
        EXPECT_EQ(Player().Skin()->Name(), Model().playerSettings->GetSkin(static_cast<int>(skin))->Name());
        const auto fed = [] { return std::pair(Model().playerLevel->Level(), Model().playerLevel->CurrExp()); };
        const auto hungry = fed();
        for (int i = 0; i < 30 && fed() == hungry; ++i) Do("play 1");
        EXPECT_NE(fed(), hungry);
        EXPECT_EQ(Scenes::FindAll<PlayerSkin>().size(), 1U);
    }
}

TEST_F(ClassicPlayer, TheRemoteIndexPicksTheSkinAndAMissingOneWarns) {
    for (const auto& [index, name] : {std::pair(3, "BlueWalker"), std::pair(12, "Bouncer")}) {
        std::ofstream(saves.Path() / "remote-config.json") << R"({"player_skin_index": ")" << index << "\"}";
        Launch();
        EXPECT_EQ(Player().Skin()->Name(), name);
    }
    Model().playerSettings->skinsArr.resize(8);
    Player().SetSkin(8);
    EXPECT_FALSE(Player().Skin());
    EXPECT_EQ(app->Logged("You should add prefab in PlayerSettingsSO at index: 8."), 1);
}

TEST_F(ClassicPlayer, TheModelOutlivesAReloadOfTheScene) {
    Launch();
    const Handle<GameContext> first = &Game();
    Earn(12);
    Feed(Prey(1, 5));
    app->LoadScene("Game");
    app->RunSeconds(1);
    EXPECT_EQ(Scenes::FindAll<GameContext>(), std::vector{first.Get()});
    EXPECT_EQ(Model().store->CurrStoreSize(), 1);
    // The first scene's windows and tutorials are gone, and must hear nothing of this.
    Earn(1);
    ReachLevel(2);
    EXPECT_EQ(Coins(), 13);
}

}  // namespace
}  // namespace test
