/*
 * These tests follow one cue from a selector or a hub to its listeners. The first half sends
 * through the selector of the Leaf probe in the tree that Family builds, and reads from the
 * journal which probes heard it and in what order. The second half works on hubs and their
 * one-shot callbacks, each of which runs at the first raise of its cue or at its time out,
 * whichever comes first.
 */
#include "events/stage.h"

using namespace engine;
using namespace Oxa;
using namespace test;
using Oxa::LESAggregatorCallbackEx::AddCallback;

namespace {

constexpr const char* kHub = "- {base: /Hub}";

// Hub, Middle and Leaf are nested hubs, and Far is a separate root that listens to /Radio. Each
// has a probe for Cue A, so the journal gives the path of a raise by object name. The selector is
// pasted in as the Leaf probe's send field.
std::string Family(const std::string& selector) {
    return R"(
- base: /Hub
  components: [Probe: {events: [Cue.A]}]
  children:
    - name: Middle
      components: [LESAggregator, Probe: {events: [Cue.A]}]
      children:
        - {name: Leaf, components: [LESAggregator, Probe: {events: [Cue.A], send: )" +
           selector + R"(}]}
- base: /Hub
  name: Far
  components: [LESAggregator: {channels: [/Radio]}, Probe: {events: [Cue.A]}]
)";
}

// Sends through the hub that the probe itself belongs to, which is where the selector's level is
// counted from.
std::string Send(Probe& probe) {
    probe.send.DoEvent(probe.CurrEventService());
    return Noted();
}

// A raise at a hub passes down to the hubs below it, so Parent starts at Middle and then reaches
// Leaf. A channel is served before the level, and OnlyChannel leaves the level out. A selector
// without an enumValue raises nothing.
TEST(Selector, RaisesOnItsChannelAndThenAtItsLevel) {
    const std::pair<std::string, std::string> cases[] = {
        {"Cue.A", "Leaf"},
        {"{enumValue: Cue.A, eventLevel: Parent}", "Middle Leaf"},
        {"{enumValue: Cue.A, eventLevel: Root}", "Hub Middle Leaf"},
        {"{enumValue: Cue.A, channel: /Radio}", "Far Leaf"},
        {"{enumValue: Cue.A, channel: /Radio, eventLevel: OnlyChannel}", "Far"},
        {"{channel: /Radio}", ""},
    };
    for (const auto& [selector, expected] : cases) {
        Stage stage(Family(selector));
        EXPECT_EQ(Send(stage.Get<Probe>("Leaf")), expected) << selector;
    }
}

TEST(Selector, EachCopyRaisesOnceForEachGameTimeAndEachFrameWhileTimeStandsStill) {
    Stage stage(Family("{enumValue: Cue.A, eventLevel: Root}"));
    Probe& probe = stage.Get<Probe>("Leaf");
    EXPECT_EQ(Send(probe), "Hub Middle Leaf");
    EXPECT_EQ(Send(probe), "");
    // The copy notes "+Leaf" as it is initialised. It can raise although the original has already
    // done so at this game time, so the limit is kept for each selector and not shared.
    Probe* copy = Instantiate(probe);
    copy->send.DoEvent(&stage.Hub("Far"));
    EXPECT_EQ(Noted(), "+Leaf Far") << "a root stands in for its own root";

    Time::SetScale(0);
    // With the scale at 0 game time stands still, so the frame has to tell one raise from the
    // next.
    stage.RunFrames(3);
    EXPECT_EQ(Send(probe), "Hub Middle Leaf") << "a paused shop's button is heard at every click";
    EXPECT_EQ(Send(probe), "");
    stage.RunFrames();
    EXPECT_EQ(Send(probe), "Hub Middle Leaf");
    Time::SetScale(1);
    stage.RunFrames();
    EXPECT_EQ(Send(probe), "Hub Middle Leaf");
}

// 0.5 s is 25 fixed steps of 0.02 s. Each frame sends twice but notes one due step, so the second
// send must add nothing. The three raises are pending together, and each keeps its own due step.
TEST(DelayedSelector, EachRaiseFiresAfterItsWaitInFixedSteps) {
    Stage stage(Family("{enumValue: Cue.A, waitTime: 0.5}"));
    std::vector<std::int64_t> due, fired;
    stage.Get<Probe>("Leaf").whenHeard = [&] { fired.push_back(Time::FixedStepCount()); };
    for (int frame = 0; frame < 3; ++frame) {
        due.push_back(Time::FixedStepCount() + 25);
        Send(stage.Get<Probe>("Leaf"));
        Send(stage.Get<Probe>("Leaf"));
        stage.RunFrames();
    }
    stage.RunSeconds(1);
    EXPECT_EQ(fired, due);
}

// Leaf and its hub go with the scene while the raise is still waiting. Far is kept, so it hears
// the channel.
TEST(DelayedSelector, StillReachesItsChannelAfterItsSceneIsGone) {
    Stage stage(Family("{enumValue: Cue.A, waitTime: 0.2, channel: /Radio}"));
    stage.Find("Far").KeepAcrossScenes();
    Send(stage.Get<Probe>("Leaf"));
    stage.LoadScene("Empty");
    stage.RunSeconds(1);
    EXPECT_EQ(Noted(), "Far");
}

TEST(DelayedSelector, AFailingHandlerFiresOnceAndHoldsUpNothing) {
    Stage stage(kHub);
    stage.NoteReplies();
    AddCallback(stage.Hub(), Cue::B, [] { throw std::runtime_error("no"); });
    for (const Cue cue : {Cue::C, Cue::B, Cue::D}) {
        // The selector is gone at the end of each pass of the loop, long before its wait is over,
        // and its raise still happens.
        LESDoDelayedEventSelector selector(cue);
        selector.waitTime = 0.05F;
        selector.DoEvent(&stage.Hub());
    }
    stage.RunSeconds(0.5F);
    // B is noted although its handler throws, because the noting callback was added first. The
    // single log line shows that the failing raise isn't tried again.
    EXPECT_EQ(Noted(), "C B D");
    EXPECT_EQ(stage.TakeLog().size(), 1U);
}

// P adds R while Cue A is being raised, and R waits for the next raise instead of joining the
// current one. Those that ran at a raise don't run again at their time out: after three more
// seconds just "late" is noted.
TEST(OneShot, RunsOnceAtTheEventOrAtTheTimeOut) {
    Stage stage(kHub);
    LESAggregator& hub = stage.Hub();
    hub.AddOneShotCallback(Cue::A, 2, [&] {
        Note("P");
        hub.AddOneShotCallback(Cue::A, 2, Noting("R"));
    });
    hub.AddOneShotCallback(Cue::A, 2, Noting("Q"));
    LESOneShotCallbackSelector late(Cue::B);
    late.timeout = 2;
    late.AddTo(&hub, Noting("late"));
    // Without a hub there is nothing to wait on, so the handle is dead from the start.
    EXPECT_FALSE(late.AddTo(nullptr, Noting("never")).IsAlive());

    stage.RunSeconds(1.9F);
    EXPECT_EQ(stage.Raise(Cue::A), "P Q");
    EXPECT_EQ(stage.Raise(Cue::A), "R");
    stage.RunSeconds(3);
    EXPECT_EQ(Noted(), "late");
    EXPECT_EQ(stage.Raise(Cue::B), "");
}

// Three ways to end a callback early: its handle, its event type, or the end of its hub. The last
// run goes well past the 0.1 s time outs, so none of them fires late either.
TEST(OneShot, IsSilentOnceDroppedOrCancelled) {
    Stage stage(kHub);
    LESAggregator& hub = stage.Hub();
    hub.AddOneShotCallback(Cue::A, 0.1F, Noting("cancelled")).Delete();
    hub.AddOneShotCallback(Cue::B, 0.1F, Noting("dropped"));
    hub.AddOneShotCallback(Cue::C, 0.1F, Noting("destroyed"));
    hub.RemoveOneShotCallbacksByEventType(Cue::B);
    EXPECT_EQ(stage.Raise(Cue::A), "");
    EXPECT_EQ(stage.Raise(Cue::B), "");
    hub.Destroy();
    stage.RunSeconds(1);
    EXPECT_EQ(Noted(), "");
}

TEST(OneShot, RunsAtMostOnceDuringTheTimeOutPass) {
    Stage stage(kHub);
    LESAggregator& hub = stage.Hub();
    PackedDataID cancelled;
    // With a time out of 0 all four are due in the same pass. The first one cancels D, drops C and
    // raises A, B and D. It doesn't run itself again, B runs through the raise, and the pass must
    // then skip B. The handle is captured by reference because it is filled in below.
    hub.AddOneShotCallback(Cue::A, 0, [&] {
        Note("first");
        cancelled.Delete();
        hub.RemoveOneShotCallbacksByEventType(Cue::C);
        for (const Cue cue : {Cue::A, Cue::B, Cue::D}) hub.Invoke(cue);
    });
    hub.AddOneShotCallback(Cue::B, 0, Noting("raised"));
    hub.AddOneShotCallback(Cue::C, 0, Noting("dropped"));
    cancelled = hub.AddOneShotCallback(Cue::D, 0, Noting("cancelled"));
    stage.RunFrames(3);
    EXPECT_EQ(Noted(), "first raised");
}

// A callback that adds itself again with no wait would keep one pass going forever if the pass
// took new entries. Instead each frame makes one call, five in all, and the one left over runs at
// the raise.
TEST(OneShot, OneAddedByATimeOutWaitsForTheNextPass) {
    Stage stage(kHub);
    LESAggregator& hub = stage.Hub();
    int calls = 0;
    Action again = [&] {
        ++calls;
        hub.AddOneShotCallback(Cue::A, 0, again);
    };
    hub.AddOneShotCallback(Cue::A, 0, again);
    stage.RunFrames(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(stage.Raise(Cue::A), "");
    EXPECT_EQ(calls, 6) << "the raise takes the one added last";
}

TEST(OneShot, ThoseBehindAFailingOneStillTimeOut) {
    Stage stage(kHub);
    stage.Hub().AddOneShotCallback(Cue::A, 0.1F, [] { throw std::runtime_error("no"); });
    stage.Hub().AddOneShotCallback(Cue::A, 0.1F, Noting("behind"));
    // The exception leaves the raise before "behind" gets its turn, so that one stays registered
    // and runs at its time out.
    EXPECT_THROW(stage.Raise(Cue::A), std::runtime_error);
    stage.RunSeconds(1);
    EXPECT_EQ(Noted(), "behind");
}

// Leaf's hub listens for A, so the callback waits for B. The root hub has no listener for C, so
// the callback runs at once and the handle is dead, yet C still goes down and is heard at Leaf.
// That is why "done" comes before "C".
TEST(OneShot, InvokeWithCallbackWaitsOnlyWhenTheHubItselfListens) {
    Stage stage(Family("null"));
    EXPECT_TRUE(stage.Hub("Leaf").InvokeWithCallback(Cue::A, Cue::B, 1, Noting("done")).IsAlive());
    EXPECT_EQ(Noted(), "Leaf");
    EXPECT_EQ(stage.Raise(Cue::B), "done");

    stage.NoteReplies("Leaf");
    EXPECT_FALSE(stage.Hub().InvokeWithCallback(Cue::C, Cue::B, 1, Noting("done")).IsAlive());
    EXPECT_EQ(Noted(), "done C");
}

}  // namespace
