/*
 * Drives gates and item spreads through a running game and checks both from outside, by camera
 * target, movement flag, log and counters. The gate tests raise a level or a store size, then step
 * time to catch a camera flight before, during and after a gate opens. The spread tests fill one
 * shared order in the fixture, vary a field or two of it and count what starts and arrives. The
 * waits are tuned to the lengths of flights and delays, so changing either shifts what a check
 * sees.
 */
#include "classic/player/player_spread_ctrl.h"
#include "classic/structures/gate.h"
#include "classic_fixture.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "model/economy/spread_item.h"

namespace test {
namespace {

using namespace engine;
using namespace Tarvenhold;
using namespace Tarvenhold::Classic;

class ClassicGates : public ClassicFixture {
protected:
    bool IsOpen(std::string_view name) { return app->Get<Gate>(name).IsOpen(); }
    // Names what the foremost camera follows, not the camera itself: "Player" means that no flight
    // is under way, a gate's name that one is.
    static std::string ShownByCamera() { return VirtualCamera::Foremost()->Follow()->Name(); }
};

TEST_F(ClassicGates, OneFlightOpensAllThatALevelUnlocksAndALaterGateGetsItsOwn) {
    Launch();
    StepTo({-2, 0, 0});
    ReachLevel(4);
    app->RunFrames(2);
    EXPECT_EQ(ShownByCamera(), "Player");

    ReachLevel(8);
    app->RunSeconds(1);
    EXPECT_EQ(ShownByCamera(), "PondGate");
    EXPECT_FALSE(Model().GlobalMovementAllow || IsOpen("PondGate"));

    // Level 11 arrives while the flight for level 8 is still on. That flight must finish with its
    // own two gates, and only then may the camera go on to PastureGate.
    ReachLevel(11);
    app->RunSeconds(1.2F);
    EXPECT_TRUE(IsOpen("PondGate") && IsOpen("FarmGate"));
    EXPECT_FALSE(IsOpen("PastureGate") || IsOpen("GardenGate"));

    app->RunSeconds(1.2F);
    EXPECT_EQ(ShownByCamera(), "PastureGate");
    app->RunSeconds(3);
    EXPECT_TRUE(Model().GlobalMovementAllow && IsOpen("PastureGate"));
    EXPECT_EQ(ShownByCamera(), "Player");

    // Loading null data takes the level back, and a gate that was open has to close with it.
    Model().playerLevel->LoadData(nullptr);
    EXPECT_FALSE(IsOpen("FarmGate"));
}

TEST_F(ClassicGates, WithoutACameraTheyOpenAtOnce) {
    Launch();
    app->Find("GateCamera").Destroy();
    app->RunFrames();
    ReachLevel(5);
    app->RunFrames();
    EXPECT_TRUE(IsOpen("FarmGate") && Model().GlobalMovementAllow);
    EXPECT_EQ(app->Logged("GatesCtrl - vCam or Target gate is null."), 1);
}

TEST_F(ClassicGates, TheFirstTutorialOpensTheGardenAtThreeBites) {
    Launch();
    Model().store->AddStoredSize(2.9F);
    app->RunSeconds(0.5F);
    EXPECT_EQ(ShownByCamera(), "Player");

    // This sets the size instead of adding to it, so the store goes from 2.9, just short of the
    // threshold, to exactly 3.
    Model().store->SetCurrStoreSize(3);
    app->RunSeconds(1.9F);
    EXPECT_EQ(ShownByCamera(), "GardenGate");
    EXPECT_FALSE(Model().GlobalMovementAllow || IsOpen("GardenGate"));
    app->RunSeconds(1.3F);
    EXPECT_TRUE(Model().GlobalMovementAllow && IsOpen("GardenGate"));
    EXPECT_EQ(app->Logged("FirstEnterTutorial is Done!"), 1);
}

class ClassicSpread : public ClassicFixture {
protected:
    void SetUp() override {
        Launch();
        spread = Player().GetComponent<PlayerSpreadCtrl>();
        order.spawnDelayDiv = 1;
        order.endItemPoint = &app->Find("Funnel");
        order.settings.spawnPointTransform = &Player().GetNode();
        order.settings.flyDuration = 0.5F;
        // Both ends of the range are 0.1, which leaves no randomness in the delay between items.
        order.settings.spawnDelayRange = Vec2(0.1F);
        order.settings.speedCurve = Curve::Linear(0, 0, 1, 1);
        order.OnPathStart = [this](SpreadItem&) { ++started; };
    }

    Handle<PlayerSpreadCtrl> spread;
    SpreadContext order;
    int started = 0;
};

TEST_F(ClassicSpread, EvenTheShortestSendsOneItemWhichArrivesAndGoesBackToItsPool) {
    std::vector<Vec3> arrivals;
    order.OnPathEnd = [&](SpreadItem& item) { arrivals.push_back(item.GetNode().Position()); };
    spread->isSpreadPaused = true;
    ASSERT_TRUE(spread->RunSpread(order));
    app->RunSeconds(1);
    EXPECT_EQ(started, 0);

    // The two pauses are separate: the item now starts, but it stays in flight for a whole second
    // although its flight lasts 0.5.
    spread->isSpreadPaused = false;
    spread->isFlyPaused = true;
    app->RunSeconds(1);
    EXPECT_EQ(started, 1);
    EXPECT_THAT(arrivals, testing::IsEmpty());

    spread->isFlyPaused = false;
    app->RunSeconds(0.6F);
    EXPECT_THAT(arrivals, testing::ElementsAre(IsNear(order.endItemPoint->Position())));
    EXPECT_FALSE(Scenes::Find<SpreadItem>());

    order.endItemPoint = nullptr;
    EXPECT_FALSE(spread->RunSpread(order));
}

TEST_F(ClassicSpread, ItEndsWithATinyDelayOrWithoutATemplate) {
    // By the delay alone 0.1 / 0.001 = 100 items would fit, yet only 9 to 11 may start.
    order.duration = 0.1F;
    order.settings.spawnDelayRange = Vec2(0.001F);
    spread->RunSpread(order);
    app->RunSeconds(0.4F);
    EXPECT_FALSE(spread->StopSpread());
    EXPECT_NEAR(started, 10, 1);
    // None of these has an `OnPathEnd`.
    spread->ForceDoneAll();

    // No template exists for this value. The spread must still come to its end, so that StopSpread
    // finds nothing to stop.
    order.cType = static_cast<CurrencyType>(7);
    spread->RunSpread(order);
    app->RunSeconds(0.4F);
    EXPECT_FALSE(spread->StopSpread());
    EXPECT_GT(app->Logged("[Spread] No resource 7 prefab or null item in list in CurrenciesInfoSO"), 0);
}

}  // namespace
}  // namespace test
