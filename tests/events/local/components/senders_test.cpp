/*
 * These tests cover the components that raise events: trigger zones, buttons and animation states.
 * Each scene puts a sender at or below a hub, or deliberately away from one, causes its trigger by
 * moving a body, clicking or letting a state run, and reads the journal that NoteReplies fills
 * with B, C and D. Cue A is not noted, so the tests use it to start things without marking the
 * journal.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "events/local/components/les_trigger_sender.h"
#include "events/stage.h"

using namespace engine;
using namespace Oxa;
using namespace test;

namespace {

// The zone looks up the cue that an actor carries in its own list and raises what that entry
// names. Visitor carries D and so causes A on entry and C on exit; D itself is never raised on the
// hub, or it would be noted. Stranger starts inside the zone with A, for which there is no entry,
// so no sound may start before Visitor arrives.
TEST(TriggerZone, TurnsAnEntryIntoASoundAnAnimationAnEffectAndADelayedEvent) {
    // Declared before the stage, the folder is destroyed after it, so the sound file exists for as
    // long as the stage does.
    const TemporaryFolder content;
    std::filesystem::copy(ContentFolder() / "sounds/click.wav", content.Path());
    Stage stage(R"(
- base: /Hub
  components:
    - SphereCollider: {isTrigger: true, radius: 1}
    - LES_TriggerSender: {events: [{enumValue: Cue.D, onEnterEvents: [Cue.A], onExitEvents: [Cue.C]}]}
    - LES_Sounds2D: {events: [{enumValue: Cue.A, audioClip: /click}]}
    - Animator: {controller: {parameters: {Pop: Trigger}, states: {Idle: {to: {Popped: Pop}}, Popped: {}}}}
    - LES_Animator: {events: [{enumValue: Cue.A, setParamaters: [Pop]}]}
    - LES_ParticlesPoolSpawner: {events: [{enumValue: Cue.A, particles: [/Puff]}]}
    - LES_EventsTransmitter: {events: [{enumValue: Cue.A, callbacks: [{enumValue: Cue.B, waitTime: 0.5}]}]}
- name: Visitor
  position: [5, 0, 0]
  components: [SphereCollider, RigidBody: {isKinematic: true}, LES_TriggerActor: {onTriggeredEvent: Cue.D}]
- name: Stranger
  components: [SphereCollider, RigidBody: {isKinematic: true}, LES_TriggerActor: {onTriggeredEvent: Cue.A}]
)",
                content.Path());
    stage.NoteReplies();
    stage.RunSeconds(0.1F);
    EXPECT_EQ(Scenes::Find<AudioSource>(), nullptr);

    stage.Find("Visitor").SetPosition({});
    // An assertion that ends the test, because the next line dereferences the source. It also
    // marks the moment of entry: the delayed B is due 0.5 s later, so it is missing after 0.4 s
    // and there after 0.6 s.
    ASSERT_TRUE(stage.RunUntil(Scenes::Find<AudioSource>, 0.1F));
    EXPECT_TRUE(Scenes::Find<AudioSource>()->IsPlaying());
    EXPECT_NE(Scenes::Find<ParticleSystem>(), nullptr);
    stage.RunSeconds(0.4F);
    EXPECT_EQ(stage.Get<Animator>("Hub").CurrentState().name, "Popped");
    EXPECT_EQ(Noted(), "");
    stage.RunSeconds(0.2F);
    EXPECT_EQ(Noted(), "B");

    stage.Find("Visitor").SetPosition({5, 0, 0});
    stage.RunSeconds(1);
    EXPECT_EQ(Noted(), "C");
    EXPECT_THAT(stage.Warnings(), testing::IsEmpty());
}

// Off lies below the hub but is inactive. Loose is active with no hub above it; the root hub
// listens to /Radio, so a raise by Loose on that channel would show up as B.
TEST(TriggerZone, IsDeafWithoutAHubAndWhileInactive) {
    Stage stage(R"(
- base: /Hub
  components: [LESAggregator: {channels: [/Radio]}]
  children:
    - {name: Off, active: false, components: [LES_TriggerSender: {events: [{enumValue: Cue.A, onEnterEvents: [Cue.B]}]}]}
- name: Loose
  components: [LES_TriggerSender: {events: [{enumValue: Cue.A, onEnterEvents: [{enumValue: Cue.B, channel: /Radio}]}]}]
)");
    stage.NoteReplies();
    for (const char* zone : {"Off", "Loose"}) {
        stage.Get<LES_TriggerSender>(zone).RecieveEvent(LESUtils::GetHashCode(Cue::A), true);
    }
    EXPECT_EQ(Noted(), "");
}

TEST(ButtonSender, RaisesEachSelectorOnceAFrame) {
    Stage stage("- {base: /Hub, components: [Button, LES_ButtonUI: {m_doEvents: [Cue.B, Cue.C]}]}");
    stage.NoteReplies();
    // Both clicks fall in one frame, so the second raises nothing.
    stage.Get<ui::Button>("Hub").clicked();
    stage.Get<ui::Button>("Hub").clicked();
    EXPECT_EQ(Noted(), "B C");
}

/// A state without a clip runs one cycle a second.
std::string StateWith(const std::string& settings) {
    // The transition from any state leads back into Only, so Cue A leaves and enters the same
    // state. The settings are pasted into the behaviour's braces and must be comma-separated YAML.
    return R"(
- base: /Hub
  components:
    - LES_Animator: {events: [{enumValue: Cue.A, setParamaters: [Again]}]}
    - Animator:
        controller:
          parameters: {Again: Trigger}
          any: {Only: Again}
          states: {Only: {behaviours: [{type: LES_AnimationStateEvent, )" +
           settings + "}]}}";
}

TEST(StateSender, RaisesOnLeavingAndEnteringAndStartsItsTimesOver) {
    Stage stage(StateWith(R"(onEnterEvent: true, enterEventsList: [Cue.B], onExitEvent: true, exitEventsList: [Cue.D],
                             onUpdateEvent: true, updateEventsList: [{enumValue: Cue.C, eventTime: 0.2}])"));
    stage.NoteReplies();
    stage.RunSeconds(0.3F);
    // The raise only sets the trigger, so its answer holds just the C from 0.2 s. The transition
    // comes in the frames that follow: D on leaving, B on entering, then C again because the
    // state's time starts from zero.
    EXPECT_EQ(stage.Raise(Cue::A), "C");
    stage.RunSeconds(0.3F);
    EXPECT_EQ(Noted(), "D B C");
}

// Once raises an entry once in each cycle, so B returns at 1.5. Loop may repeat within a cycle: at
// 0.9 both times have passed and both are raised again. An entry still due when the cycle ends
// isn't lost: 0.99 lies between the frames at 0.9 and 1.2, so C comes at 1.2, ahead of the new
// cycle's B.
TEST(StateSender, TimedEventsWrapByMode) {
    // Frames at 0.3, 0.6, 0.9, 1.2 and 1.5 cycles.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"wrapMode: Once, updateEventsList: [{enumValue: Cue.B, eventTime: 0.25}, {enumValue: Cue.C, eventTime: 0.55}]",
         {"B", "C", "", "", "B"}},
        {"wrapMode: Loop, updateEventsList: [{enumValue: Cue.B, eventTime: 0.25}, {enumValue: Cue.C, eventTime: 0.55}]",
         {"B", "C", "B C", "B C", "B"}},
        {"updateEventsList: [{enumValue: Cue.B, eventTime: 0.1}, {enumValue: Cue.C, eventTime: 0.99}]",
         {"B", "", "", "C B", ""}},
    };
    for (const auto& [settings, expected] : cases) {
        Stage stage(StateWith("onUpdateEvent: true, " + settings));
        stage.NoteReplies();
        // A frame of 1/60 s times 18 gives the 0.3 cycles between checks.
        Time::SetScale(18);
        std::vector<std::string> frames;
        while (frames.size() < expected.size()) {
            stage.RunFrames();
            frames.push_back(Noted());
        }
        EXPECT_EQ(frames, expected) << settings;
    }
}

}  // namespace
