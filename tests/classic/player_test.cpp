#include "app/types.h"
#include "classic/structures/gate.h"
#include "classic_fixture.h"
#include "engine/core/statics.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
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
    const Vec3 pad = app->Find("Converter").Position() + Vec3(0, 0, -1.9F);
    Feed(Prey(2, 37));
    StepTo(pad);
    EXPECT_EQ(Coins(), 37);
    EXPECT_EQ(Model().store->CurrStoreSize(), 0);
    EXPECT_TRUE(app->Find("Rising").IsActive());

    StepTo({});
    app->RunSeconds(2);
    StepTo(pad);
    EXPECT_FALSE(app->Find("Rising").IsActive());
}

TEST_F(ClassicPlayer, SteeredAtTheSellMachineFromAnySideItStopsAtItsSideOnThePadAndSells) {
    // The machine stands in the middle of its pad and is solid as far as it is drawn, so a creature steered straight
    // at it, or past its edge, stops on the pad beside it and sells there, without a second try.
    constexpr float kDrawnRadius = 1.3F;
    constexpr float kBodyRadius = 0.4F;
    for (int eighth = 0; eighth < 8; ++eighth) {
        for (const float aside : {0.0F, 1.2F}) {
            Launch();
            Player().GetPlayerAttack().SetCanInitiateAttack(false);
            const Vec3 machine = app->Find("Converter").Position();
            const float angle = glm::radians(45.0F * static_cast<float>(eighth));
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            const Vec3 side = Cross(kUp, out);
            StepTo(machine + out * 5.0F + side * aside);
            const float coins = Coins();
            Feed(Prey(2, 11));
            float nearest = std::numeric_limits<float>::max();
            for (int step = 0; step < 30 && Model().store->CurrStoreSize() > 0; ++step) {
                Do(fmt::format("stick {} {}\nwait 0.1", -out.x, -out.z));
                nearest = std::min(nearest, Length(Flat(Player().Position() - machine)));
            }
            const std::string from = fmt::format("from {} degrees round, {} m aside", 45 * eighth, aside);
            EXPECT_EQ(Coins() - coins, 11) << from << ": held at " << testing::PrintToString(Player().Position());
            EXPECT_GE(nearest, kDrawnRadius + kBodyRadius) << from;
        }
    }
}

TEST_F(ClassicPlayer, AClosedGateStopsItAndAnOpenOneDoesNot) {
    Launch();
    Player().GetPlayerAttack().SetCanInitiateAttack(false);
    EXPECT_FALSE(app->Find("Arrow").IsActive());
    Do("stick 0 1\nwait 4");
    EXPECT_NEAR(Player().Position().z, 9.3F, 0.3F);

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
        {"meets the converter off centre from the gate", {-3, 0, 8}, {0, -1}, false, 2, 1},
        {"meets the converter square on", {-3.6F, 0, 8}, {0, -1}, false, 2, 1},
        {"meets the converter from the yard", {-3, 0, -1}, {0, 1}, false, 2, 8},
        {"presses along the fence past a shut gate", {-6, 0, 8.5F}, {1, 1}, false, 0, 2},
        {"and back the other way", {6, 0, 8.5F}, {-1, 1}, false, 0, -2},
        {"and outside it", {-6, 0, 11.5F}, {1, -1}, false, 0, 2},
        {"at a gate that is turned", {8.5F, 0, -6}, {1, 1}, false, 2, 2},
        {"goes round the fence's end into an open gate", {-6, 0, 8.5F}, {1, 1}, true, 2, 12},
        {"pressed square on beside the gate's post", {-1.7F, 0, 12}, {0, -1}, true, 2, 8},
        {"and beside the other post", {1.7F, 0, 12}, {0, -1}, true, 2, 8},
        {"and over the fence's end", {-2, 0, 12}, {0, -1}, true, 2, 8},
        {"and behind the post, half over the gap", {-2.3F, 0, 12}, {0, -1}, true, 2, 8},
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

TEST_F(ClassicPlayer, NothingDrawnAlongTheLandsFencesAndWoodsStandsWhereTheCreaturesBodyReaches) {
    // Fences and woods are solid as far as they are drawn, and the body is drawn a little wider than it walks: nothing
    // of them that stands above the grass lies within the drawn body's radius of the walkable area. The gates, whose
    // posts stand at the fences' ends, are left to their own tests.
    constexpr float kGateHalfWidth = 2.6F;
    // The mesh's edge lies on its quarter-metre cells, which can put it a little nearer.
    constexpr float kCell = 0.1F;
    Launch();
    const Node& jelly = *Player().GetNode().FindDescendant("Jelly");
    const float body =
        jelly.GetComponent<MeshRenderer>()->SharedMesh()->Model().bounds.extents.x * jelly.LocalScale().x;
    ASSERT_GT(body, Player().GetComponent<NavigationAgent>()->Radius());
    const NavigationMesh& walkable = *Static<NavigationWorld>().Mesh();
    const auto isAtAGate = [](Vec3 at) {
        return std::ranges::any_of(Scenes::FindAll<Gate>(), [&](const Gate* gate) {
            const Vec3 local = gate->GetNode().InverseTransformPoint(at);
            return std::abs(local.x) < kGateHalfWidth && std::abs(local.z) < 1;
        });
    };
    const Node& land = app->Find("Land");
    const Bounds ground = land.GetComponent<BoxCollider>()->WorldShape().WorldBounds();
    int standing = 0;
    int reached = 0;
    std::optional<Vec3> first;
    for (const MeshVertex& vertex : land.GetComponent<MeshRenderer>()->SharedMesh()->Model().vertices) {
        const Vec3 at = land.WorldPose().TransformPoint(vertex.position);
        const bool isOnTheLand = std::abs(at.x - ground.center.x) < ground.extents.x + body &&
                                 std::abs(at.z - ground.center.z) < ground.extents.z + body;
        if (at.y < 0.1F || !isOnTheLand || isAtAGate(at)) continue;
        ++standing;
        if (!walkable.Nearest({at.x, 0, at.z}, body - kCell)) continue;
        ++reached;
        if (!first) first = at;
    }
    EXPECT_GT(standing, 1000);
    EXPECT_EQ(reached, 0) << "such as at " << testing::PrintToString(first);
}

TEST_F(ClassicPlayer, AGatesPostsStandNoNearerTheCreatureBesideThemThanTheFenceDoes) {
    // A creature pressed against the fence beside a gate once sank into the post, which stood out of the fence. Beside
    // the gap, along the fence, the posts' shafts keep out of the drawn body's reach as the fence does; their caps
    // stand above the body, and what faces the gap is passed by anything that goes through it.
    constexpr float kFenceEnd = 2;
    constexpr float kCap = 1.9F;
    constexpr float kCell = 0.1F;
    Launch();
    const Node& jelly = *Player().GetNode().FindDescendant("Jelly");
    const float body =
        jelly.GetComponent<MeshRenderer>()->SharedMesh()->Model().bounds.extents.x * jelly.LocalScale().x;
    const NavigationMesh& walkable = *Static<NavigationWorld>().Mesh();
    int checked = 0;
    for (const Gate* gate : Scenes::FindAll<Gate>()) {
        const Node& posts = *gate->GetNode().FindDescendant("Posts");
        for (const MeshVertex& vertex : posts.GetComponent<MeshRenderer>()->SharedMesh()->Model().vertices) {
            if (vertex.position.y < 0.1F || vertex.position.y >= kCap || std::abs(vertex.position.x) < kFenceEnd)
                continue;
            ++checked;
            const Vec3 at = posts.WorldPose().TransformPoint(vertex.position);
            EXPECT_FALSE(walkable.Nearest({at.x, 0, at.z}, body - kCell))
                << "the post of " << gate->GetNode().Name() << " at " << testing::PrintToString(vertex.position);
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ClassicPlayer, SteeredSlantwiseIntoAnOpenGatesPostFromEitherSideItGoesRoundIt) {
    // Where the fence's end meets the gap, the mesh's outline once kept a small corner that held whatever pressed
    // into it slantwise. Across the gap from a start by each post, and at the speeds that the shop and a boost give.
    struct Case {
        const char* gate;
        /// Along the gate from its middle, and out from it on the yard's side (less than 0) or the field's.
        Vec2 from;
        /// Steered slantwise into the post, in the gate's own terms.
        Vec2 stick;
    };
    const Case cases[] = {
        {"GardenGate", {-1.45F, -0.75F}, {-1, 1}}, {"GardenGate", {1.45F, -0.75F}, {1, 1}},
        {"GardenGate", {-1.45F, 0.75F}, {-1, -1}}, {"FarmGate", {-1.45F, -0.75F}, {-1, 1}},
        {"FarmGate", {1.45F, -0.75F}, {1, 1}},     {"FarmGate", {1.45F, 0.75F}, {1, -1}},
        {"PondGate", {-1.45F, -0.75F}, {-1, 1}},   {"PondGate", {1.45F, -0.75F}, {1, 1}},
        {"PastureGate", {1.45F, -1}, {1, 1}},      {"PastureGate", {-1.2F, 1}, {-1, -1}},
    };
    Launch();
    Player().GetPlayerAttack().SetCanInitiateAttack(false);
    NavigationAgent& agent = *Player().GetComponent<NavigationAgent>();
    for (const float speed : {4.125F, 5.5F, 8.0F}) {
        for (const Case& each : cases) {
            const Node& gate = app->Get<Gate>(each.gate).GetNode();
            app->Get<Gate>(each.gate).SetOpen(true);
            ASSERT_TRUE(agent.Warp(gate.TransformPoint({each.from.x, 0, each.from.y})));
            const Vec3 start = Player().Position();
            const Vec3 way = Normalized(gate.Rotation() * Vec3(each.stick.x, 0, each.stick.y));
            // A second and a half of steering, as the player's movement steps it: through the gap or along the fence.
            for (int step = 0; step < 75; ++step) agent.Move(way * speed * Time::kFixedDelta);
            EXPECT_GT(Dot(Flat(Player().Position() - start), way), 2)
                << each.gate << " from " << each.from.x << ", " << each.from.y << " at " << speed << ": held at "
                << testing::PrintToString(gate.InverseTransformPoint(Player().Position()));
        }
    }
}

TEST_F(ClassicPlayer, FollowingTheArrowFromTheGardenLeadsThroughTheGateToTheConverterAndSells) {
    // Behind the fence on the converter's side, square behind it, and off on the far side of the gate.
    for (const Vec3& from : {Vec3(-6, 0, 16), Vec3(-3.6F, 0, 14), Vec3(7, 0, 13), Vec3(-9, 0, 20)}) {
        Launch();
        Player().GetPlayerAttack().SetCanInitiateAttack(false);
        app->Get<Gate>("GardenGate").SetOpen(true);
        Do("wait 1");
        StepTo(from);
        const float coins = Coins();
        Feed(Prey(2, 5));
        const Node& converter = app->Find("Converter");
        const Node& arrow = app->Find("Arrow");
        // As a player does: after the arrow while it shows, then straight at the converter.
        for (int step = 0; step < 100 && Model().store->CurrStoreSize() > 0; ++step) {
            const Vec3 way =
                Normalized(Flat((arrow.IsActive() ? arrow.Position() : converter.Position()) - Player().Position()));
            Do(fmt::format("stick {} {}\nwait 0.1", way.x, way.z));
        }
        EXPECT_EQ(Coins() - coins, 5) << "from " << testing::PrintToString(from) << ": held at "
                                      << testing::PrintToString(Player().Position());
    }
}

// A fence along z = 5 with a gap from x = -2 to 2. The walker carries the arrow.
constexpr const char* kFence = R"(
scene: Fence
objects:
  - {name: Surface, components: [NavigationSurface: {obstacles: Obstacle}]}
  - {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [30, 1, 30]}]}
  - {name: Left, layer: Obstacle, position: [-8.5, 1, 5], components: [BoxCollider: {size: [13, 2, 0.4]}]}
  - {name: Right, layer: Obstacle, position: [8.5, 1, 5], components: [BoxCollider: {size: [13, 2, 0.4]}]}
  - {name: Target, position: [-6, 0, 0]}
  - name: Walker
    components:
      - NavigationAgent
      - CapsuleCollider: {isTrigger: true, radius: 1.5, height: 0}
      - PlayerTargetsDetector: {sphereCollider: .}
      - RadiusArrowToTarget: {targetsDetector: ., text: Distance, arrowTransform: Arrow, targetTransform: Target, hideDistance: 0.5}
    children:
      - name: Arrow
        children: [{name: Distance, components: [WorldText]}]
)";

TEST(ClassicArrow, PointsThroughTheGapInAFenceAndFollowingItReachesTheTarget) {
    struct Case {
        const char* name;
        Vec3 from;
        /// Where the arrow's line crosses the fence, or nothing when it need not.
        std::optional<float> crossesAtX;
        const char* distance;
    };
    const Case cases[] = {
        {"behind the fence, square behind the target", {-6, 0, 10}, 0, "10M."},
        {"behind the fence, beyond its far side", {9, 0, 9}, 0, "17M."},
        {"by the fence's end", {-2.5F, 0, 6}, 0, "6M."},
        {"on the target's side", {6, 0, 3}, std::nullopt, "12M."},
    };
    for (const Case& each : cases) {
        TestApp app(
            {.types = {app::RegisterGameTypes}, .files = {{"Fence.yaml", kFence}}, .contentFolder = ContentFolder()});
        app.LoadScene("Fence");
        Node& walker = app.Find("Walker");
        const Node& arrow = app.Find("Arrow");
        ASSERT_TRUE(walker.GetComponent<NavigationAgent>()->Warp(each.from));
        app.RunFrames(2);

        const auto heading = [&] { return Normalized(Flat(arrow.Position() - walker.Position())); };
        EXPECT_EQ(app.Get<WorldText>("Distance").GetText(), each.distance) << each.name;
        const Vec3 way = heading();
        if (each.crossesAtX) {
            ASSERT_LT(way.z, 0) << each.name;
            const float x = each.from.x + way.x * (5 - each.from.z) / way.z;
            EXPECT_NEAR(x, *each.crossesAtX, 1.6F) << each.name << ": points across the fence";
        } else {
            EXPECT_THAT(way, IsNear(Normalized(Vec3(-12, 0, -3)))) << each.name;
        }

        for (int step = 0; step < 200 && arrow.IsActive(); ++step) {
            walker.GetComponent<NavigationAgent>()->Move(heading() * 0.1F);
            app.RunFrames(1);
        }
        EXPECT_LT(Distance(walker.Position(), app.Find("Target").Position()), 0.6F)
            << each.name << ": held at " << testing::PrintToString(walker.Position());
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
