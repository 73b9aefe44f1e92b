/*
 * Pins down the order of a frame, of scene changes, of routines and of shutdown by comparing
 * logged words. Probes write their callbacks as name and event, handlers and routines add words of
 * their own, and Trace turns the log into one line to compare. Tests take the log after their
 * preparations, so that a trace holds just the part in question. A change to any of these orders
 * shows up here as a different line.
 */
#include <set>

#include "engine/core/statics.h"
#include "engine/scene/additive_scenes.h"
#include "engine/scene/frame.h"
#include "engine/scene/probe.h"

namespace engine {
namespace {

using test::TestApp;

// C has ticks set and so also logs its per-frame callbacks; A and B stay quiet between their
// larger events.
const TestApp::Setup kSetup = WithProbes({
    {"One.yaml", "{scene: One, objects: [{name: A, components: [Probe]}, {name: B, components: [Probe]}]}"},
    {"Two.yaml", "{scene: Two, objects: [{name: C, components: [Probe: {ticks: true}]}]}"},
});

// Takes the word by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Routine Say(Wait wait, std::string word) {
    co_await wait;
    Log::Info("{}", word);
}

// Runs one frame and drops the log, so that the host's creation and start do not appear in later
// traces.
Probe& MakeHost(TestApp& app) {
    Probe& host = *Node::Create("Host")->AddComponent<Probe>();
    app.RunFrames();
    app.TakeLog();
    return host;
}

TEST(Scenes, ALoadWaitsForTheNextFrameAndKeepsItsOrder) {
    TestApp app(kSetup);
    app.LoadScene("One");
    app.TakeLog();
    Scenes::Unloaded().Add([](const std::string& name) { Log::Info("-{}", name); });
    Scenes::Loaded().Add([&](const std::string& name) {
        Log::Info("+{}", name);
        app.Get<Probe>("C").StartRoutine(Say(EndOfFrame(), "End"));
        // Asked for from within the handler, this load too must wait a frame. The second RunFrames
        // therefore unloads Two and creates it anew.
        Scenes::Load("Two");
    });

    Scenes::Load("Two");
    EXPECT_EQ(Trace(app), "");
    app.RunFrames();
    EXPECT_EQ(
        Trace(app),
        "A.Disable B.Disable A.Destroy B.Destroy -One C.Create C.Enable +Two C.Start C.Fixed C.Update C.Late End");
    app.RunFrames();
    EXPECT_THAT(Trace(app), testing::StartsWith("C.Disable C.Destroy -Two C.Create"));
}

TEST(Scenes, AnAddedSceneComesAndGoesOnItsOwnAndAnUnknownOneIsRefused) {
    TestApp app(kSetup);
    app.LoadScene("One");
    EXPECT_FALSE(Scenes::Load("Three"));
    EXPECT_EQ(app.Logged("[error]"), 1);

    Scenes::Add("Two");
    app.RunFrames();
    // Two probes from One and one from Two: adding a scene leaves the current one in place.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3U);
    app.TakeLog();
    Scenes::Unload("Two");
    app.RunFrames();
    EXPECT_EQ(Trace(app), "C.Disable C.Destroy");
    EXPECT_EQ(Scenes::Current(), "One");
}

TEST(Frame, KeepsItsOrderAndOneTimeOutsideItsFixedSteps) {
    TestApp app(kSetup);
    Probe& host = MakeHost(app);
    // Collects the time seen outside fixed steps. A set of one value at the end means that every
    // such stage saw the same time.
    std::set<float> times;
    using enum FrameStage;
    for (const auto& [stage, word] : std::map<FrameStage, std::string>{{Input, "Input"},
                                                                       {Physics, "Physics"},
                                                                       {UiInput, "UiInput"},
                                                                       {Tweens, "Tweens"},
                                                                       {Animation, "Animation"},
                                                                       {Cameras, "Cameras"},
                                                                       {Visibility, "Visibility"},
                                                                       {Draw, "Draw"}}) {
        // The word is copied because the map is a temporary that ends with the loop, before any
        // handler runs.
        OnFrame(stage).Add(&host, [&times, word = word] {
            Log::Info("{}", word);
            if (!Time::InFixedStep()) times.insert(Time::Now());
        });
    }
    host.StartRoutine(Say(EndOfFrame(), "EndOfFrame"));
    host.StartRoutine(Say(NextFrame(), "NextFrame"));
    host.StartRoutine(Say(NextFixedStep(), "NextStep"));
    Probe& guest = *Node::Create("Guest")->AddComponent<Probe>();
    guest.ticks = true;
    // Destroyed before its first frame, the guest still starts and goes through the whole frame;
    // its removal comes at the end.
    guest.Destroy();
    // The loss of focus is likewise not delivered here but in the next frame, after the Input
    // stage.
    App::SetFocus(false);
    app.TakeLog();

    app.RunFrames();
    EXPECT_EQ(Trace(app),
              "Input Host.Blur Guest.Blur Guest.Start Guest.Fixed Physics NextStep UiInput Guest.Update NextFrame "
              "Tweens Animation Guest.Late Cameras Visibility Draw EndOfFrame Guest.Disable Guest.Destroy");
    EXPECT_EQ(times.size(), 1U);
}

TEST(Time, FixedStepsFollowScaledTimeAndCatchUpWithinBounds) {
    TestApp app(kSetup);
    app.LoadScene("Two");
    app.Get<Probe>("C").during = [](std::string_view callback) {
        if (callback != "Fixed") return;
        EXPECT_EQ(Time::Delta(), 0.02F);
        // Within a step the time is that of the step itself, not of the frame: step 50 sees 1 s.
        EXPECT_FLOAT_EQ(Time::Now(), 0.02F * static_cast<float>(Time::FixedStepCount()));
    };
    app.RunSeconds(1);
    // One second holds 1 / 0.02 = 50 steps. The log is not cleared, so the next count includes
    // them.
    EXPECT_EQ(app.Logged("C.Fixed"), 50);

    // A frame of 30 s may add just 10 steps, 0.2 s, and not the 1500 that would catch up fully.
    app.GetApplication().RunFrame(30);
    EXPECT_EQ(app.Logged("C.Fixed"), 60);

    // With time stopped, steps and scaled waits stand still, while updates and unscaled waits go
    // on.
    Time::SetScale(0);
    app.Get<Probe>("C").StartRoutine(Say(Seconds(0.1F), "Scaled"));
    app.Get<Probe>("C").StartRoutine(Say(UnscaledSeconds(0.1F), "Real"));
    app.TakeLog();
    app.RunSeconds(1);
    EXPECT_EQ(app.Logged("C.Fixed") + app.Logged("Scaled"), 0);
    EXPECT_EQ(app.Logged("C.Update"), 60);
    EXPECT_EQ(app.Logged("Real"), 1);
}

Routine Instant() {
    Log::Info("Instant");
    co_return;
}

Routine Outer() {
    co_await Instant();
    // Even a wait of zero seconds suspends, so Inner comes with the next frame.
    co_await Say(Seconds(0), "Inner");
    Log::Info("Outer");
}

TEST(Routine, TakesItsFirstStepAtOnceAndNestingCostsNoFrame) {
    TestApp app(kSetup);
    Probe& host = MakeHost(app);
    // It finishes inside the call, so the handle is already false. The second Instant in the trace
    // is the nested one in Outer.
    EXPECT_FALSE(host.StartRoutine(Instant()));
    const RoutineHandle outer = host.StartRoutine(Outer());
    EXPECT_EQ(Trace(app), "Instant Instant");
    EXPECT_TRUE(outer);
    app.RunFrames();
    // Both words in one frame: when a nested routine ends, its caller goes on at once.
    EXPECT_EQ(Trace(app), "Inner Outer");
    EXPECT_FALSE(outer);
}

TEST(Routine, EndsWithItsObjectButNotWithItsComponentsSwitch) {
    TestApp app(kSetup);
    Probe& host = MakeHost(app);
    const RoutineHandle routine = host.StartRoutine(Say(Seconds(1), "Late"));
    host.SetEnabled(false);
    EXPECT_TRUE(routine);
    host.GetNode().SetActive(false);
    // Active again before any frame has run, yet the routine stays ended.
    host.GetNode().SetActive(true);
    EXPECT_FALSE(routine);

    host.StartRoutine(Say(Seconds(1), "Late"));
    host.Destroy();
    app.RunSeconds(2);
    EXPECT_EQ(app.Logged("Late"), 0);
}

// The first wait is needed: the handle behind the pointer is filled when StartRoutine returns,
// after this routine's first step. Stopping does not cut off the running step, so Stopped is still
// logged, but nothing resumes after the next wait.
Routine StopSelf(RoutineHandle* self) {
    co_await NextFrame();
    self->Stop();
    Log::Info("Stopped");
    co_await Say(NextFrame(), "Never");
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("Failed");
}

// The exception from the inner routine passes through the co_await and ends this one as well,
// which is why it is reported once.
Routine CallFail() {
    co_await Fail();
    Log::Info("Never");
}

TEST(Routine, MayStopItselfAndAnExceptionEndsItsWholeChain) {
    TestApp app(kSetup);
    Probe& host = MakeHost(app);
    RoutineHandle self;
    self = host.StartRoutine(StopSelf(&self));
    host.StartRoutine(CallFail());
    app.RunFrames(3);
    EXPECT_THAT(app.TakeLog(), testing::ElementsAre("[info] Stopped", "[exception] Failed (in Probe of Host)"));
}

// Logs when its static instance is destroyed, which gives teardown a place in the trace.
struct Farewell {
    ~Farewell() { Log::Info("Static"); }
    int boots = 0;
};

TEST(Application, QuitComesFirstThenSceneObjectsKeptObjectsAndStaticsAndItBootsAgain) {
    for (int run = 0; run < 2; ++run) {
        TestApp app(kSetup);
        // A count of 1 in the second run as well shows that statics are rebuilt with each
        // application.
        EXPECT_EQ(++Static<Farewell>().boots, 1);
        app.LoadScene("One");
        // Kept across scenes, A is destroyed after B although it comes first in the scene.
        app.Find("A").KeepAcrossScenes();
        app.TakeLog();
        app.Quit();
        EXPECT_EQ(Trace(app), "A.Quit B.Quit B.Disable B.Destroy A.Disable A.Destroy Static");
    }
}

}  // namespace
}  // namespace engine
