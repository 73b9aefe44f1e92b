/*
 * Drives the framework's managers, logger, event stream, state transitions, distance alarm and
 * text helpers from the outside, checking results, logs and recorded events. Each test creates its
 * own TestApp before it touches the engine. The sound and effect tests share one setup: they spawn
 * the "Managers" content, reach the manager through Instance(), and hand it its data with
 * Activate.
 */
#include "engine/audio/audio_source.h"
#include "framework/helpers/base_state.h"
#include "framework/helpers/dispatched_type.h"
#include "framework/helpers/game_stream.h"
#include "framework/logging/logger_service.h"
#include "framework/managers/fx_manager.h"
#include "framework/managers/sound_manager.h"
#include "framework/types.h"
#include "framework/utils/distance_alarmer_obj.h"
#include "framework/utils/utilities.h"
#include "support/test_app.h"

namespace CorvelFramework {
namespace {

using namespace engine;
using Dravik::DispatchedType;

// The values here carry the expectations below. "gulp" and "shared" play the same clip and differ
// only in CommonSource, while Puff's 0.5 duration and its offset of one unit up decide when an
// effect is reusable and where it appears.
const test::TestApp::Setup kSetup{
    .types = {RegisterFrameworkTypes},
    .files = {{"Managers.yaml", "components: [AudioSource, SoundManager: {_musicSource: .}, FxManager]"},
              {"Sounds.yaml", R"(
asset: SoundsData
Sounds_Collection: [{Key: gulp, Data: {AudioClip: /gulp}}, {Key: shared, Data: {AudioClip: /gulp, CommonSource: true}}]
Musics_Collection: [{Key: tune, Data: {AudioClip: /music}}]
)"},
              {"Puff.yaml", "components: [ParticleSystem: {duration: 0.5}]"},
              {"Effects.yaml",
               "{asset: FxsData, _data: [{Key: puff, Fx: /Puff, UseOffset: true, Offset: [0, 1, 0]}]}"}},
    .contentFolder = test::ContentFolder() / "sounds"};

TEST(SoundManager, UsesAFreeSourceAndPlaysAgainAfterAStop) {
    test::TestApp app(kSetup);
    Node& node = app.Spawn("Managers");
    SoundManager& sounds = *SoundManager::Instance();
    sounds.Activate(*Content::Find<SoundsData>("Sounds"));
    // No frame runs between the two calls, so the second must get a different id. Their order of
    // evaluation is unspecified, which an inequality does not mind.
    EXPECT_NE(sounds.PlaySound("gulp"), sounds.PlaySound("gulp"));
    EXPECT_EQ(sounds.PlaySound("unknown"), 0);

    sounds.PlaySound("shared");
    sounds.PlayMusic("tune");
    // Four sounds have been started by now. The final count of 2 is the shared sound and the music
    // started again, so it also proves that the two gulps stay stopped.
    sounds.StopAll();
    sounds.PlaySound("shared");
    sounds.PlayMusic("tune");
    std::vector<AudioSource*> sources;
    node.CollectComponentsInChildren<AudioSource>(sources);
    EXPECT_EQ(std::ranges::count_if(sources, [](AudioSource* each) { return each->IsPlaying() && !each->Mute(); }), 2);
}

TEST(FxManager, ReusesAnEffectThatHasFinished) {
    test::TestApp app(kSetup);
    Node& node = app.Spawn("Managers");
    FxManager& effects = *FxManager::Instance();
    // Called before Activate on purpose, for the first warning. The unknown key after Activate
    // gives the second, and the exact match also requires that Activate itself logs nothing.
    effects.ShowFx("puff", {});
    effects.Activate(*Content::Find<FxsData>("Effects"));
    effects.ShowFx("smoke", {});
    EXPECT_THAT(app.TakeLog(), testing::ElementsAre("[warning] FxManager is not ACTIVATED!!!",
                                                    "[warning] 'smoke' Fx is not FOUND in collection"));

    effects.ShowFx("puff", {});
    effects.ShowFx("puff", {});
    // One second outlasts the 0.5 duration, so both effects are over and the next call has
    // something to reuse.
    app.RunSeconds(1);
    effects.ShowFx("puff", {5, 0, 0});
    // Still two children after three shows. The first was moved to {5, 0, 0} plus the offset {0,
    // 1, 0}, hence {5, 1, 0}.
    ASSERT_EQ(node.Children().size(), 2U);
    EXPECT_THAT(node.Children()[0]->Position(), test::IsNear({5, 1, 0}));
    EXPECT_FALSE(node.Children()[1]->IsActive());
}

TEST(Logger, WritesOnlyTheEnabledCategories) {
    test::TestApp app;
    LoggerService logger;
    logger.DisableCategory(LogCategory::Debug);
    logger.Log(LogCategory::Debug, "hidden");
    logger.LogWarning(LogCategory::Items, "shown");
    // The pattern must match the whole line, with dots standing in for the changing time. A single
    // element shows that the Debug message left no line.
    EXPECT_THAT(app.Log(),
                testing::ElementsAre(testing::MatchesRegex(R"(\[warning\] \[..:..:..\....\] \[Items\] - shown)")));
}

TEST(GameStream, AListenersErrorDoesNotStopTheOthers) {
    test::TestApp app;
    using Stream = Dravik::GameStream<DispatchedType>;
    int calls = 0;
    Stream::AddEventListener(DispatchedType::Ping,
                             [](const Dravik::BaseEvent&) { throw std::runtime_error("Failed"); });
    Stream::AddEventListener(DispatchedType::Ping, [&](const Dravik::BaseEvent&) { ++calls; });
    Stream::DispatchEvent(DispatchedType::Ping);
    // Nothing in this test listens for PostData, so the count stays at 1 unless listeners are
    // called for other types too.
    Stream::DispatchEvent(DispatchedType::PostData);
    EXPECT_EQ(calls, 1);
}

// The least an owner of states needs: it keeps the current state, ignores the previous one, and
// collects in `steps` the order in which states are entered and left.
struct Machine final : Dravik::IStateObject<Dravik::IBaseState> {
    Dravik::IBaseState* CurrentState() const override { return current; }
    void SetCurrentState(Dravik::IBaseState* state) override { current = state; }
    void SetPreviousState(Dravik::IBaseState*) override {}

    Dravik::IBaseState* current = nullptr;
    std::string steps;
};

struct Step : Dravik::ABaseState<Machine, Step, Dravik::IBaseState> {
    using ABaseState::ABaseState;
    void Enabled() override { StateOwner.steps += "in "; }
    // Leaves no trace, so an "in " in `steps` can only come from the overload without arguments.
    void Enabled(const Dravik::Pack&) override {}
    void Disabled() override { StateOwner.steps += "out "; }
};

// Adds nothing to Step but a class of its own, which is what the lookup by exact class has to tell
// apart.
struct SpecialStep final : Step {
    using Step::Step;
};

TEST(BaseState, GoesOnlyToAListedStateOfExactlyThatClass) {
    test::TestApp app;
    Machine machine;
    Step first(machine);
    SpecialStep special(machine);
    first.AvailableStates = {&special};
    // Set directly rather than by a transition, so no "in " is recorded for the first state.
    machine.current = &first;

    EXPECT_THROW(first.GotoState<Step>(), std::logic_error);
    EXPECT_EQ(machine.current, &first);
    // The state is disabled before the lookup throws, so "out " is recorded although the current
    // state has not changed.
    EXPECT_EQ(machine.steps, "out ");
    first.GotoState<SpecialStep>();
    EXPECT_EQ(machine.current, &special);
    special.GotoState(first);
    // The failed attempt gives "out ", then each of the two transitions gives "out in ". The last
    // one passes the state itself, and works though the test lists no available states for
    // `special`.
    EXPECT_EQ(machine.steps, "out out in out in ");
}

TEST(DistanceAlarm, WarnsWhileTheTargetIsCloseAndEndsOnce) {
    test::TestApp app;
    auto& alarm = *Node::Create("Alarm")->AddComponent<CorvelUtils::DistanceAlarmerObj>();
    Node& target = *Node::Create("Target");
    std::vector<AnyEnum> heard;
    alarm.AddEventListener([&](Dravik::EventBehaviour&, const Dravik::ERespond& e) { heard.push_back(e.EnumType()); });
    alarm.SetTarget(&target, 0.5F);
    for (const float x : {3.0F, 1.0F, 0.2F, 0.1F}) {
        target.SetPosition({x, 0, 0});
        app.RunFrames();
    }
    // The last two positions, 0.2 and 0.1, are both under the limit of 0.5, yet Finish is heard
    // once.
    EXPECT_THAT(heard, testing::ElementsAre(DispatchedType::Process_End_Start, DispatchedType::Process_End_Start,
                                            DispatchedType::Process_End_Finish));

    heard.clear();
    app.RunFrames(2);
    EXPECT_THAT(heard, testing::IsEmpty()) << "it sleeps until it is given a target again";
    EXPECT_NE(alarm.PreviousState(), alarm.CurrentState());
    alarm.SetTarget(&target, 0.5F);
    // The target is taken away before a frame runs, and listeners must still hear a Start followed
    // by its Finish.
    alarm.SetTarget(nullptr, 0.5F);
    app.RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre(DispatchedType::Process_End_Start, DispatchedType::Process_End_Finish));
}

TEST(Utilities, SplitTextsAndFitAspects) {
    using namespace CorvelUtils::Utilities;
    test::TestApp app;
    // Only the full "--" separates, so the dash in "b-c" survives, and the empty pieces at the
    // ends and between the doubled separators are dropped.
    EXPECT_THAT(SplitString("--a----b-c--", "--"), testing::ElementsAre("a", "b-c"));
    EXPECT_THAT(GetKeyCodesFromString("aZ"), testing::ElementsAre(Key::A, Key::Z));
    EXPECT_THROW(GetKeyCodesFromString("?"), std::invalid_argument);
    EXPECT_NEAR(CalculateDistanceByAspect({16, 9}, {2, 5}), 5, 1e-4F);
    // The order is random, so only the contents can be checked: nothing lost, nothing repeated.
    EXPECT_THAT(RandomizeList<int>({1, 2, 3}), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetVariableName<&SoundData::Volume>(), "Volume");
}

}  // namespace
}  // namespace CorvelFramework
