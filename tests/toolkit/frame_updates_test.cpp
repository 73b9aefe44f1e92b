/*
 * Checks the dispatcher that calls subscribed actions in the steps of a frame. Most actions append
 * a letter to heard when they run, so the string that Frame returns shows who was called and in
 * which order. Changes made from inside a dispatch are kept back and applied in order once it
 * ends.
 */
#include "toolkit/frame_updates.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using enum UpdateType;

class FrameUpdatesTest : public testing::Test {
protected:
    FrameUpdatesTest() {
        FrameUpdates::Subscribe(Update, 0, Say("dropped by the start"));
        FrameUpdates::Instance();
        app.RunFrames();
    }

    Action Say(std::string text) {
        return [this, text] { heard += text; };
    }
    std::string Frame() {
        app.RunFrames();
        return std::exchange(heard, {});
    }

    std::string heard;
    TestApp app = ToolkitApp();
};

struct Counter : Tracked {
    void Tick() { ++ticks; }
    int ticks = 0;
};

TEST_F(FrameUpdatesTest, RunsByStepThenOrderThenArrival) {
    const Action moved = Say("m");
    FrameUpdates::Subscribe(LateUpdate, 0, Say("L"));
    FrameUpdates::Subscribe(Update, 255, Say("z"));
    FrameUpdates::Subscribe(Update, 10, moved);
    FrameUpdates::Subscribe(Update, 7, Say("a"));
    FrameUpdates::Subscribe(Update, 7, Say("b"));
    FrameUpdates::Subscribe(Update, 5, moved);
    FrameUpdates::Subscribe(FixedUpdate, 200, moved);
    // Subscribing the same action twice in Update moves it from order 10 to 5, while FixedUpdate
    // counts separately. So m is heard twice, not three times.
    EXPECT_EQ(Frame(), "mmabzL");
    FrameUpdates::Unsubscribe(moved);
    EXPECT_EQ(Frame(), "abzL");
}

TEST_F(FrameUpdatesTest, ChangesDuringADispatchWaitForItsEndAndKeepTheirOrder) {
    const Action removed = Say("r"), added = Say("a"), undone = Say("u");
    FrameUpdates::Subscribe(Update, 7, removed);
    FrameUpdates::Subscribe(Update, 3, [&] {
        FrameUpdates::Unsubscribe(removed);
        // Order matters here: the removal comes before the Subscribe, so added stays in; undone
        // has it the other way round and stays out.
        FrameUpdates::Unsubscribe(added);
        FrameUpdates::Subscribe(Update, 7, added);
        FrameUpdates::Subscribe(Update, 7, undone);
        FrameUpdates::Unsubscribe(undone);
    });
    EXPECT_EQ(Frame(), "r");
    EXPECT_EQ(Frame(), "a");
}

TEST_F(FrameUpdatesTest, ResetEndsTheDispatchButKeepsWaitingChanges) {
    FrameUpdates::Subscribe(Update, 1, [&] {
        FrameUpdates::Subscribe(Update, 1, Say("a"));
        FrameUpdates::Reset();
        FrameUpdates::Subscribe(Update, 2, Say("b"));
    });
    FrameUpdates::Subscribe(Update, 1, Say("x"));
    FrameUpdates::Subscribe(LateUpdate, 1, Say("y"));
    // The reset cuts off x and also y in the later step, and drops the subscriber that called it.
    // Both waiting changes are applied after that, even the one from before the reset.
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "ab");
}

TEST_F(FrameUpdatesTest, AnExceptionEndsOnlyItsDispatch) {
    const Action thrower = [] { throw std::runtime_error("broken"); };
    FrameUpdates::Subscribe(LateUpdate, 1, thrower);
    FrameUpdates::Subscribe(LateUpdate, 2, Say("a"));
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(app.Logged("broken"), 1);
    app.TakeLog();
    FrameUpdates::Unsubscribe(thrower);
    EXPECT_EQ(Frame(), "a");
}

TEST_F(FrameUpdatesTest, AnOwnerThatEndsInMidDispatchIsNotCalled) {
    auto owner = std::make_unique<Counter>();
    FrameUpdates::Subscribe(Update, 1, [&] { owner.reset(); });
    // Bound to the owner, so the action is skipped as soon as the order 1 action destroys the
    // Counter, in the same dispatch.
    FrameUpdates::Subscribe(Update, 2, {owner.get(), [&] { heard += "dead"; }});
    FrameUpdates::Subscribe(Update, 2, Say("a"));
    EXPECT_EQ(Frame(), "a");
    EXPECT_EQ(Frame(), "a");
}

TEST_F(FrameUpdatesTest, SubscribingAndDispatchingAllocateNothing) {
    std::vector<Counter> counters(500);
    const auto round = [&] {
        for (Counter& each : counters) FrameUpdates::Subscribe(Update, 1, {&each, &Counter::Tick});
        app.RunFrames();
        for (Counter& each : counters) FrameUpdates::Unsubscribe({&each, &Counter::Tick});
        app.RunFrames();
    };
    // The first round lets the storage grow for 500 subscribers; the counted round can then use
    // the same room again.
    round();
    EXPECT_EQ(AllocationsIn(round), 0);
    EXPECT_EQ(counters.back().ticks, 2);
}

}  // namespace
}  // namespace Oxa
