/*
 * Plays small clips on a spawned creature and compares poses, state names, events and log lines
 * after an exact number of frames. The YAML constants supply clips, a controller and a creature,
 * and each test adds its own Subject.yaml through one setup function. Parameters set on the
 * animator take effect in the next frame, which is why many waits are written as 1 + n: one frame
 * for the change of state, then n frames of the new one at 60 a second. The last tests run a clip
 * from a timeline instead of a controller.
 */
#include "engine/animation/animator.h"

#include "engine/animation/timeline_player.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/geometry.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

// Logs its calls with a count that belongs to the instance. Were one Reporter shared by several
// animators, the count would pass 1 at the second of them, which the crowd test relies on.
struct Reporter final : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        Log::Info("enter {} {}", state.name, ++entries);
        // Switches the node off from inside the animator's own callback, the hardest moment for
        // the animator to be taken away.
        if (deactivates) animator.GetNode().SetActive(false);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Log::Info("exit {}", state.name); }

    int entries = 0;
    bool deactivates = false;
    ENGINE_FIELDS(Reporter, deactivates)
};

struct Cue final : TimelineMarker {
    std::string text;
    ENGINE_FIELDS(Cue, text)
};

// Gathers clip events and timeline markers in one list, so that their order can be compared. The
// cast holds because the timelines here contain no marker type but Cue.
struct Ear final : Component, AnimationEventListener, TimelineListener {
    void OnAnimationEvent(const AnimationEvent& event) override { heard.push_back(event.function); }
    void OnTimelineMarker(TimelineMarker& marker) override { heard.push_back(static_cast<Cue&>(marker).text); }

    std::vector<std::string> heard;
};

// Walk gives no length and lasts one second. Its events are listed out of order on purpose, and
// Missing matches no node of the creature, which must do no harm. The lag of 0.5 puts the second
// leg half a cycle from the first. In Pop the dot stands for the animated node itself.
constexpr const char* kClips = R"(
asset: AnimationClip
entries:
  Idle: {loop: true}
  Walk:
    loop: true
    tracks:
      Body: {y: [0, 1, 0], scaleY: {wave: 0.5}}
      Leg*, Missing: {pitch: {wave: 30}, lag: 0.5}
    events: [{at: 0.5, function: right}, {at: 0, function: left}]
  Hit: {length: 0.5, tracks: {Body: {z: {linear: [0, -2]}}}, events: [{at: 1, function: done}]}
  Pop: {tracks: {.: {x: [[0, -100], [1, 0]], alpha: [0, 1]}}}
)";

// In the condition of Idle, "and" binds tighter than "or": Mood == 2 leads to Walk even with Speed
// at 0. Changes of state are instant by the blend of 0, except from Walk to Idle, which takes half
// a second.
constexpr const char* kBeast = R"(
asset: AnimatorController
parameters: {Speed: Float, Mood: Int, Calm: Bool, Hit: Trigger}
blend: 0
any: {Hit: Hit, Gone: Mood == 9}
states:
  Idle: {clip: /clips/Idle, to: {Walk: Speed > 0.1 and not Calm or Mood == 2}, behaviours: [{type: Reporter}]}
  Walk: {clip: /clips/Walk, to: {Idle: {when: Calm, blend: 0.5}}}
  Hit: {clip: /clips/Hit, to: {Idle: end}, behaviours: [{type: Reporter}]}
  Gone: {behaviours: [{type: Reporter, deactivates: true}]}
)";

// Body rests at height 5 and scale 2, not at 0 and 1, so a track that replaced the rest pose would
// show at once.
constexpr const char* kAnt = R"(
components: [Animator: {controller: /Beast}, Ear]
children: [{name: Body, position: [0, 5, 0], scale: 2, children: [{name: LegL}, {name: LegR}]}]
)";

test::TestApp::Setup With(const std::string& subject) {
    return {.types = {test::TypesOf<Reporter, Cue, Ear>},
            .files = {{"clips.yaml", kClips}, {"Beast.yaml", kBeast}, {"Ant.yaml", kAnt}, {"Subject.yaml", subject}}};
}

// Members are built in the order of their declaration: the app must exist before the creature is
// spawned from it, and the creature before its Body is looked up.
struct AnimatorTest : testing::Test {
    std::string_view StateAfter(int frames) {
        app.RunFrames(frames);
        return animator.CurrentState().name;
    }

    // Subject plays Walk under the name Idle, from a random point. Only the crowd test spawns it;
    // the others use the plain Ant from the next line.
    test::TestApp app{With("{base: /Ant, components: [Animator: {clips: {Idle: /clips/Walk}, randomStart: true}]}")};
    Animator& animator = *app.Spawn("Ant").GetComponent<Animator>();
    Node& body = app.Find("Body");
    const int speed = Animator::ParameterId("Speed");
    const int mood = Animator::ParameterId("Mood");
    const int calm = Animator::ParameterId("Calm");
    const int hit = Animator::ParameterId("Hit");
};

TEST_F(AnimatorTest, TracksAddToTheRestPoseOfTheNodesTheyName) {
    animator.SetFloat(speed, 1);
    // After 15 of 60 frames the walk is at a quarter: y is halfway to its peak, 5 + 0.5, and the
    // wave is at its top, so scaleY is 2 * (1 + 0.5) = 3. The legs stand at opposite extremes.
    ASSERT_EQ(StateAfter(1 + 15), "Walk");
    EXPECT_THAT(body.LocalPosition(), IsNear({0, 5.5F, 0}, 0.15F));
    EXPECT_THAT(body.LocalScale(), IsNear({2, 3, 2}));
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(app.Find("LegL").LocalRotation()).x), 30, 0.1F);
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(app.Find("LegR").LocalRotation()).x), -30, 0.1F);

    animator.SetBool(calm, true);
    animator.SetFloat(speed, 0);
    // A quarter of a second is half of the blend, so the scale is midway between 3 and 2. A walk
    // that ran on would have its wave back at zero by now; the blend therefore starts from the
    // pose held when Walk was left.
    app.RunFrames(1 + 15);
    EXPECT_THAT(body.LocalScale(), IsNear({2, 2.5F, 2})) << "half way through the blend";
    app.RunSeconds(0.3F);
    EXPECT_EQ(body.LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, ParametersLeadFromStateToState) {
    animator.SetFloat(speed, 1);
    animator.SetBool(calm, true);
    animator.SetTrigger(hit);
    animator.ResetTrigger(hit);
    // The trigger was taken back before a frame could use it, and Calm blocks the way to Walk in
    // spite of the speed.
    EXPECT_EQ(StateAfter(2), "Idle");
    animator.SetTrigger(hit);
    EXPECT_EQ(StateAfter(20), "Hit");
    animator.SetTrigger(hit);
    // Hit lasts 30 frames. Without the restart, 20 + 29 frames would have run past its end.
    EXPECT_EQ(StateAfter(29), "Hit") << "a trigger restarts it";
    EXPECT_EQ(StateAfter(4), "Idle");
    animator.SetBool(calm, false);
    animator.SetFloat(speed, 0);
    animator.SetInteger(mood, 2);
    EXPECT_EQ(StateAfter(1), "Walk");
    // Speed is a Float, so this call must leave a message in the log and nothing else.
    animator.SetBool(speed, true);

    // The first Hit was cut short by the second before its event at the end, hence a single
    // "done".
    EXPECT_THAT(app.Get<Ear>("Ant").heard, ElementsAre("done"));
    EXPECT_THAT(app.Log(),
                ElementsAre("[info] enter Idle 1", "[info] exit Idle", "[info] enter Hit 1", "[info] exit Hit",
                            "[info] enter Hit 2", "[info] exit Hit", "[info] enter Idle 2", "[info] exit Idle",
                            HasSubstr("no Bool parameter \"Speed\"")));
}

TEST_F(AnimatorTest, TimeGrowsPastOneAndEveryCycleSendsItsEvents) {
    animator.SetFloat(speed, 1);
    app.RunFrames(1 + 100);
    // The frame that enters Walk adds no time, so 101 frames give 100 / 60. Events at 0, 0.5, 1
    // and 1.5 have been passed by then.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 100.0F / 60, 1e-3F);
    EXPECT_THAT(app.Get<Ear>("Ant").heard, ElementsAre("left", "right", "left", "right"));
}

TEST_F(AnimatorTest, DeactivatingFromABehaviourLeavesItFreshForThePool) {
    animator.SetFloat(speed, 1);
    app.RunFrames(20);
    animator.SetInteger(mood, 9);
    EXPECT_EQ(StateAfter(1), "");
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 5, 0));
    // Speed was 1 and Mood 9 when the node went off. Resting in Idle five frames later shows that
    // the parameters went back to their defaults, as either value would have led out of Idle.
    animator.GetNode().SetActive(true);
    EXPECT_EQ(StateAfter(5), "Idle");
}

// Large enough for the walk to ask for memory ahead of it, and some leave it on the way.
TEST_F(AnimatorTest, ACrowdHasItsOwnBehavioursIsOutOfStepAndAllocatesNothing) {
    std::vector<Node*> crowd;
    for (int i = 0; i < 900; ++i) crowd.push_back(&app.Spawn("Subject"));
    // The walk's events would make each Ear grow its vector, and those allocations would spoil the
    // count below.
    for (Node* each : crowd) each->GetComponent<Ear>()->Destroy();
    app.RunFrames(2);
    // The 900 copies and the fixture's own Ant each enter Idle for the first time.
    EXPECT_EQ(app.Logged("enter Idle 1"), 901);
    EXPECT_NE(crowd[0]->Children()[0]->LocalPosition(), crowd[1]->Children()[0]->LocalPosition());
    EXPECT_EQ(test::AllocationsIn([&] { app.RunFrames(60); }), 0U);
}

// A family that leaves in the walk takes the animators below it out of it, just ahead of where the walk asks for
// memory: the rest are posed as before.
TEST(Animator, ACrowdThatLeavesOnTheWayLeavesTheOthersPosed) {
    // The root of a family has an animator too. When it enters Gone, the Reporter there switches
    // off the whole family, twelve animated ants included, in the middle of the update.
    std::string family = "{components: [Animator: {controller: /Beast}], children: [";
    for (int i = 0; i < 12; ++i) family += "{base: /Ant, components: [Animator: {clips: {Idle: /clips/Walk}}]}, ";
    test::TestApp app(With(family + "]}"));
    std::vector<Node*> families;
    for (int i = 0; i < 60; ++i) families.push_back(&app.Spawn("Subject"));
    app.RunFrames(2);

    for (std::size_t i = 0; i < families.size(); i += 2) {
        families[i]->GetComponent<Animator>()->SetInteger(Animator::ParameterId("Mood"), 9);
    }
    // The node watched is the Body of the last ant in a family that stays. Its height changes from
    // frame to frame while the walk is played.
    const Node& leg = *families[1]->Children()[11]->Children()[0];
    const Vec3 before = leg.LocalPosition();
    app.RunFrames(2);
    EXPECT_EQ(std::ranges::count_if(families, &Node::IsActive), 30);
    EXPECT_NE(leg.LocalPosition(), before);
}

TEST(Animator, ALoopOutOfViewIsNotPosedButKeepsItsTime) {
    test::TestApp app(With("{base: /Ant, with: {Body: {components: [MeshRenderer]}}}"));
    Animator& animator = *app.Spawn("Subject").GetComponent<Animator>();
    animator.SetFloat(Animator::ParameterId("Speed"), 1);
    app.RunFrames(31);
    // Halfway through the walk Body would be at height 6 if it were posed; the time has moved on
    // nonetheless.
    EXPECT_EQ(app.Find("Body").LocalPosition(), Vec3(0, 5, 0));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5F, 1e-3F);

    animator.SetTrigger(Animator::ParameterId("Hit"));
    app.RunFrames(16);
    EXPECT_THAT(app.Find("Body").LocalPosition(), IsNear({0, 5, -1})) << "what plays once is always posed";
}

TEST(Animator, AWidgetPlaysUnscaledAndKeepsItsAnchor) {
    test::TestApp app(With(R"(
components: [Canvas]
children:
  - name: Card
    components: [Rect: {anchor: TopRight, size: 100}, CanvasGroup, Animator: {clip: /clips/Pop, unscaled: true}]
  - {name: Twin, components: [Rect: {anchor: TopRight, size: 100}]})"));
    Time::SetScale(0);
    app.Spawn("Subject");
    // Twin has the same Rect without an animator, so the difference holds the animation alone,
    // whatever the anchor does.
    const auto offset = [&] { return app.Find("Card").LocalPosition() - app.Find("Twin").LocalPosition(); };
    app.RunFrames(31);
    EXPECT_THAT(offset(), IsNear({-50, 0, 0}, 0.1F));
    EXPECT_NEAR(app.Get<ui::CanvasGroup>("Card").Alpha(), 0.5F, 0.01F);

    app.RunSeconds(1);
    // The new size moves the anchored corner. Replaying the clip has to end at the new place,
    // where Twin is, and not at the one remembered from the first run.
    Screen::Resize(900, 960);
    app.RunFrames(2);
    app.Find("Card").SetActive(false);
    app.Find("Card").SetActive(true);
    app.RunSeconds(1.1F);
    EXPECT_THAT(offset(), IsNear(Vec3(0), 0.1F));
    EXPECT_EQ(app.Get<ui::CanvasGroup>("Card").Alpha(), 1);
}

TEST(Animator, FaultsInContentAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"asset: AnimationClip\ntracks: {Body: {hight: 1}}", "\"hight\" is none of"},
        {"asset: AnimationClip\nevents: [{at: 2}]", "0 to 1"},
        {"base: /Beast\nany: {Nap: Calm}", "no state \"Nap\""},
        {"base: /Beast\nany: {Hit: Pain}", "no parameter \"Pain\""},
        {"base: /Beast\nany: {Hit: Speed >= 1}", "expected Name"},
    };
    // Each text has its fault on the second line, which the expected "Subject.yaml:2" depends on.
    for (const auto& [yaml, problem] : cases) {
        EXPECT_THAT([&] { test::TestApp app(With(yaml)); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                                HasSubstr("Subject.yaml:2"), HasSubstr(problem))));
    }
}

// Doubled braces come out of the format as single ones; only the loop flag is filled in. The
// markers stand in reverse order, and the one without a time is sent at the start. The timeline
// ends after 0.5 + 0.5 = 1 second.
std::string Stage(bool loops) {
    return fmt::format(R"(
components:
  - Ear
  - TimelinePlayer:
      timeline:
        loop: {}
        clips: [{{time: 0.5, clip: /clips/Hit}}]
        markers: [{{type: Cue, time: 1, text: last}}, {{type: Cue, text: first}}]
children: [{{name: Body}}])",
                       loops);
}

TEST(TimelinePlayer, PlaysPausesResumesAndStops) {
    test::TestApp app(With(Stage(false)));
    TimelinePlayer& player = *app.Spawn("Subject").GetComponent<TimelinePlayer>();
    const auto& heard = app.Get<Ear>("Subject").heard;
    // There is nothing to resume before the first Play.
    player.Resume();
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    // At 0.75 s the half-second clip is 0.25 s in, so Body is halfway to -2.
    app.RunFrames(45);
    player.Pause();
    app.RunSeconds(1);
    EXPECT_THAT(app.Find("Body").Position(), IsNear({0, 0, -1}));
    EXPECT_THAT(heard, ElementsAre("first"));

    player.Resume();
    app.RunSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(app.Find("Body").Position(), Vec3(0, 0, -2));

    player.Play();
    app.RunFrames(45);
    // Stop puts the rest pose back, whereas a timeline that runs out leaves Body where the clip
    // ended. The second "last" is never sent.
    player.Stop();
    app.RunSeconds(1);
    EXPECT_EQ(app.Find("Body").Position(), Vec3(0));
    EXPECT_THAT(heard, ElementsAre("first", "last", "first"));
}

TEST(TimelinePlayer, ALoopSendsItsMarkersEachTime) {
    test::TestApp app(With(Stage(true)));
    app.Spawn("Subject").GetComponent<TimelinePlayer>()->Play();
    app.RunSeconds(2.5F);
    EXPECT_THAT(app.Get<Ear>("Subject").heard, ElementsAre("first", "last", "first", "last", "first"));
}

}  // namespace
}  // namespace engine
