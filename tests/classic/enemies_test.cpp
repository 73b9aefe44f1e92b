/*
 * Checks how an enemy is caught, hurt, released, pooled and moved, and what its bar and label show
 * meanwhile. SpawnOne relaunches the game, clears out the other enemies and returns one with known
 * stats, so the expected numbers follow from 10 health, speeds of 1 and 3 and a reward of 7
 * experience. Tests then either call the enemy directly or run frames until its state changes.
 */
#include "classic/enemies/enemy_states.h"
#include "classic/enemies/spawn_enemies_area.h"
#include "classic/widgets/ui_floating_text.h"
#include "classic/widgets/ui_hp_bar.h"
#include "classic_fixture.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/pool/items_pool.h"

namespace test {
namespace {

using namespace engine;
using namespace Tarvenhold;
using namespace Tarvenhold::Classic;

class ClassicEnemies : public ClassicFixture {
protected:
    /// One enemy of size 2 in a small area, with its own tuning on top. The player attacks only when allowed to.
    EnemyCtrl& SpawnOne(std::string tuning, Vec3 place = {2, 0, 0}) {
        // The tuning is pasted in as the value of myContext at the very end, so it has to be an
        // inline YAML mapping, such as {panicMode: None}; {} adds nothing.
        Launch({{"Prey.yaml", R"(
base: /classic/enemies/Ant
scale: 2
components:
  - EnemyCtrl:
      statsLayer: {Hp: 10, SizeInStorage: 1, MoveSpeed: 1, RunAwaySpeed: 3}
      reward: {exp: 7, currencyPacks: [amount: 5, amount: 6]}
      myContext: )" + tuning},
                {"Area.yaml", R"(
components:
  - EnemyWaypoints: {positions: [[0, 0, -3], [0, 0, 3]]}
  - SpawnEnemiesArea: {enemyPrefab: /Prey, spawnRadius: 0.1, maxEnemiesCount: 1, spawnDelay: {seconds: 3}, waypoints: .}
)"}});
        // Areas go off before their enemies are pooled, or they could spawn replacements. The
        // test's own area is made afterwards and so stays enabled.
        for (SpawnEnemiesArea* other : Scenes::FindAll<SpawnEnemiesArea>()) other->SetEnabled(false);
        for (EnemyCtrl* other : Scenes::FindAll<EnemyCtrl>()) other->OnReturnToPool();
        Player().GetPlayerAttack().SetCanInitiateAttack(false);
        area = Instantiate(*Content::Find<Node>("Area"), place, Quat())->GetComponent<SpawnEnemiesArea>();
        app->RunFrames(3);
        return *area->Enemies().At(0);
    }

    Handle<SpawnEnemiesArea> area;
};

TEST_F(ClassicEnemies, OneEatGivesOneRewardAndTheNextLifeIsWhole) {
    EnemyCtrl& enemy = SpawnOne("{panicMode: None}");
    Player().GetPlayerAttack().SetCanInitiateAttack(true);
    ASSERT_TRUE(app->RunUntil([&] { return enemy.FocusedTentacles() == 2; }));
    ASSERT_TRUE(app->RunUntil([&] { return enemy.IsDead(); }));
    EXPECT_TRUE(Scenes::Find<UIFloatingText>());
    EXPECT_FALSE(Scenes::Find<UIHpBar>());
    ASSERT_TRUE(app->RunUntil([&] { return enemy.IsInPool(); }));
    EXPECT_TRUE(area->Enemies().empty());
    // A second release pays nothing, since the reward was already handed out.
    EXPECT_EQ(enemy.SetIsReleased(true).exp, 0);

    Player().GetPlayerAttack().SetCanInitiateAttack(false);
    // The limit sits just above the 3 s spawn delay, and the same pooled object comes back, so the
    // old reference stays usable.
    ASSERT_TRUE(app->RunUntil([&] { return !enemy.IsInPool(); }, 3.1F));
    EXPECT_EQ(Model().playerLevel->CurrExp(), 7);
    EXPECT_EQ(Model().store->CurrStoreSize(), 1);
    EXPECT_THAT(enemy.LocalScale(), IsNear(Vec3(2)));
    EXPECT_TRUE(enemy.IsAlive());
}

TEST_F(ClassicEnemies, OneThatBreaksFreeHealsAndOneLetGoDeadGivesNothing) {
    EnemyCtrl& enemy = SpawnOne("{}");
    enemy.SetIsCaptured();
    enemy.TakeDamage(9);
    EXPECT_TRUE(Sees("5"));
    EXPECT_FALSE(Sees("6")) << "the bar has one coin display";
    EXPECT_EQ(enemy.SetIsReleased(false).exp, 0);
    EXPECT_FALSE(Scenes::Find<UIHpBar>());

    // Of 10 health the first hit left 1. Surviving another 9 shows that the release refilled it;
    // one more point then makes 10 and kills.
    enemy.TakeDamage(9);
    EXPECT_TRUE(enemy.IsAlive());
    enemy.TakeDamage(1);
    EXPECT_EQ(enemy.SetIsReleased(false).exp, 0);
    EXPECT_TRUE(enemy.IsInPool());
}

TEST_F(ClassicEnemies, TheBarReadsArmourBeforeHealthAndHidesWhole) {
    Launch({{"Bar.yaml", "{base: /classic/ui/world/HpBar, components: [Classic.UIHpBar: {showPercentText: true}]}"}});
    const Handle barTemplate = Content::Find<Node>("Bar")->GetComponent<UIHpBar>();
    UIHpBar& bar = *Oxa::ItemsPool<UIHpBar>::Instance().GetItem(barTemplate);
    const auto part = [&](std::string_view name) -> ui::Graphic& {
        return *Handle(bar.GetNode().FindDescendant(name)->GetComponent<ui::Graphic>());
    };
    const auto& percent = dynamic_cast<ui::Text&>(part("Percent"));
    // Armour is shown while it is in use and above 0; otherwise health is read. Values are clamped
    // to 0..1 and the percentage is cut, so 0.999 reads 99%.
    const struct {
        bool useArmor;
        float armor, hp;
        std::string shown;
    } cases[] = {{false, 0.5F, 0.999F, "99%"},
                 {true, 0.5F, 0.2F, "50%"},
                 {true, 0, 0.3F, "30%"},
                 {false, 0, 1.5F, "100%"},
                 {false, 0, -1, "0%"}};
    for (const auto& [useArmor, armor, hp, shown] : cases) {
        // Init brings the bar back to full, so no case inherits values from the one before.
        bar.Init(&Player().GetNode(), {}, useArmor);
        EXPECT_EQ(percent.GetText(), "100%");
        bar.SetHpFillValue(hp);
        bar.SetArmorFillValue(armor);
        EXPECT_EQ(percent.GetText(), shown) << useArmor << " " << armor << " " << hp;
    }

    for (const bool visible : {false, true}) {
        bar.SetVisible(visible);
        EXPECT_EQ(bar.IsVisible(), visible);
        EXPECT_EQ(bar.GetComponent<ui::Graphic>()->IsEnabled(), visible);
        for (const char* name : {"Lost", "Fill", "Armor", "Percent"})
            EXPECT_EQ(part(name).IsEnabled(), visible) << name;
    }
}

TEST_F(ClassicEnemies, APanicModeDecidesWhereAndHowFastItGoes) {
    // Strides are speed times 0.3 s: 1 gives 0.3 and the run-away speed of 3 gives 0.9. SpeedUp
    // keeps heading for the waypoint at z = -3, while RunAway turns to +x.
    const struct {
        std::string mode;
        Vec3 stride;
    } cases[] = {{"None", {0, 0, -0.3F}}, {"SpeedUp", {0, 0, -0.9F}}, {"RunAway", {0.9F, 0, 0}}};
    for (const auto& [mode, stride] : cases) {
        SCOPED_TRACE(mode);
        EnemyCtrl& enemy = SpawnOne(
            "{useWaypoints: true, idleTimeRange: 0, moveTimeRange: 9, blendMoveAwayMoveToArea: 0, panicMode: " + mode +
            "}");
        // The player's attack is off, so the trigger and focus calls raise the panic by hand.
        enemy.OnPlayerTriggered(true, &Player());
        enemy.SetPlayerIsFocusedToAttack(1, true);
        enemy.SetPlayerIsFocusedToAttack(2, true);
        const Vec3 start = enemy.Position();
        app->RunSeconds(0.3F);
        EXPECT_THAT(enemy.Position() - start, IsNear(stride, 0.12F));
    }
}

TEST_F(ClassicEnemies, OutOfViewItRestsUntilItIsSeenAgain) {
    for (const bool keepsMoving : {false, true}) {
        const std::string flag = keepsMoving ? "true" : "false";
        EnemyCtrl& enemy =
            SpawnOne("{useWaypoints: true, idleTimeRange: 0, moveTimeRange: 9, keepMoveOutsideCamera: " + flag + "}",
                     {22, 0, 0});
        const auto moves = [&] {
            const Vec3 start = enemy.Position();
            app->RunSeconds(0.3F);
            return enemy.Position() != start;
        };
        // With the player at the origin the enemy near x = 22 is out of view; from x = 20 it is
        // seen. The second visit shows that it also goes back to rest after having been seen.
        for (int visit = 0; visit < 2; ++visit) {
            StepTo({});
            app->RunSeconds(1);
            EXPECT_EQ(moves(), keepsMoving);
            StepTo({20, 0, 0});
            app->RunSeconds(1);
            EXPECT_TRUE(moves());
        }
    }
}

TEST_F(ClassicEnemies, AMoveThatCannotArriveEndsHalfASecondLate) {
    // The first waypoint lies behind the yard's fence.
    EnemyCtrl& enemy =
        SpawnOne("{useWaypoints: true, idleTimeRange: 9, moveTimeRange: 2, keepMoveOutsideCamera: true}", {6, 0, -9});
    // A 9 s idle could come first, so the move is forced. The time is then the 2 s of moving plus
    // half a second.
    if (!enemy.IsCurrentState<MoveState>()) enemy.GotoState<MoveState>();
    const float start = Time::Now();
    ASSERT_TRUE(app->RunUntil([&] { return enemy.IsCurrentState<IdleState>(); }));
    EXPECT_NEAR(Time::Now() - start, 2.5F, 0.1F);
}

TEST_F(ClassicEnemies, TheExperienceLabelLastsItsDurationToTheStep) {
    SpawnOne("{}").TakeDamage(10);
    const UIFloatingText& label = *Scenes::Find<UIFloatingText>();
    const auto start = Time::FixedStepCount();
    ASSERT_TRUE(app->RunUntil([&] { return label.IsInPool(); }));
    // The killing hit shows the label at once, and counting fixed steps instead of seconds allows
    // an exact match.
    EXPECT_EQ(Time::FixedStepCount() - start, 40);
}

TEST(ClassicTicks, OneWhoLeavesInAPassMakesTheNextMissIt) {
    struct Ticker : Tracked, IUpdatable {
        void OnUpdate() override {
            ++ticks;
            if (leaves) ExecuteSystem::Remove<IUpdatable>(this);
        }
        int ticks = 0;
        bool leaves = false;
    };
    TestApp app;
    Ticker tickers[3];
    tickers[0].leaves = true;
    for (Ticker& each : tickers) ExecuteSystem::Add<IUpdatable>(&each);
    app.RunFrames(2);
    // In the first pass ticker 0 removes itself and ticker 1 is passed over, while ticker 2 still
    // runs. The second pass reaches 1 and 2, giving 1, 1 and 2.
    EXPECT_EQ(std::tuple(tickers[0].ticks, tickers[1].ticks, tickers[2].ticks), std::tuple(1, 1, 2));
}

}  // namespace
}  // namespace test
