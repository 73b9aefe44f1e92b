/*
 * Measures in frames when timed routines end, and checks the poses and values they pass through.
 * FramesOf attaches a continuation and runs the app until it is called, so durations can be
 * compared as frame counts at 60 a second. The routines are hosted by a component on one node, and
 * destroying that node ends them.
 */
#include "toolkit/animation/coroutines_ex.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using namespace CoroutinesEx;

class TimedRoutineTest : public testing::Test {
protected:
    /// The frames until the continuation runs, or -1.
    int FramesOf(const Started& routine) {
        const std::int64_t start = Time::FrameCount();
        // Shared with the continuation, which may outlive this call when the wait gives up after 3
        // seconds.
        const auto ended = std::make_shared<bool>();
        routine->ContinueWith([] { ADD_FAILURE() << "replaced"; })->ContinueWith([ended] { *ended = true; });
        return app.RunUntil([&] { return *ended; }, 3) ? Time::FrameCount() - start : -1;
    }
    void SetUp() override { app.RunFrames(); }

    TestApp app;
    Node* node = Node::Create("Host");
    Component* host = node->AddComponent<Component>();
};

TEST_F(TimedRoutineTest, WaitsEndWhenTheyShould) {
    EXPECT_EQ(FramesOf(DoWait(host, 2)), 120);
    EXPECT_EQ(FramesOf(DoWaitFrames(host, 3)), 3);
    EXPECT_EQ(FramesOf(DoWaitFrames(host, 0)), -1);
    // Two rounds of 30 frames each; the lerp below makes three steps, 0.4, 0.8 and 1.2, and so
    // waits 90.
    EXPECT_EQ(FramesOf(Start(host, CustomCoroutine::DoFor(2, [] { return Seconds(0.5F); }))), 60);
    EXPECT_EQ(FramesOf(DoCustomLerp(host, 2.5F * kFrame, [](float) { return Seconds(0.5F); })), 90);
}

TEST_F(TimedRoutineTest, ALerpSkipsZeroPassesOneAndEndsAFrameLater) {
    std::vector<float> seen;
    EXPECT_EQ(FramesOf(DoCustomLerp(host, 2.5F * kFrame, [&](float t) { seen.push_back(t); })), 3);
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-4F), {0.4F, 0.8F, 1.2F}));
}

TEST_F(TimedRoutineTest, PoseLerpsStartAtOnceAndStopOnTheirTarget) {
    Node* gate = Node::Create("Gate", node);
    node->SetPosition({100, 0, 0});
    DoLerpPositionLocal(host, gate, 1, Vec3(60, 0, 0));
    // One frame of the way is 60 / 60 = 1 in local space, on top of the parent's 100.
    EXPECT_THAT(gate->Position(), IsNear({101, 0, 0}));
    DoLerpRotation(host, gate, 0.3F, Euler(0, 90, 0));
    DoLerpScaleLocal(host, gate, 0, Vec3(3));
    EXPECT_THAT(gate->LocalScale(), IsNear(Vec3(3)));
    app.RunSeconds(2);
    EXPECT_THAT(gate->Position(), IsNear({160, 0, 0}));
    EXPECT_THAT(gate->Forward(), IsNear(kRight));
}

TEST_F(TimedRoutineTest, OnlyARoutineThatReachesItsEndContinuesAndNoneLeaks) {
    const Started stopped = DoWait(host, 1);
    stopped->Stop();
    EXPECT_FALSE(stopped->IsRunning());
    EXPECT_EQ(FramesOf(stopped), -1);

    // Weak pointers don't keep the routines alive. The second routine destroys the host after 1
    // second, so the 2 second wait is cut off and its continuation must not run.
    const std::weak_ptr cutShort = DoWait(host, 2)->ContinueWith([] { ADD_FAILURE(); });
    const std::weak_ptr dropped = DoWait(host, 1)->ContinueWith([&] { node->Destroy(); });
    app.RunSeconds(3);
    EXPECT_FALSE(Scenes::FindNode("Host"));
    EXPECT_TRUE(cutShort.expired() && dropped.expired());
}

}  // namespace
}  // namespace Oxa
