/*
 * Each test loads a small scene written as YAML, raises cues on its hub and checks what the
 * listening components did to animators, nodes, particles, timelines, curves, cameras and
 * materials. What a listener does for a cue is set by the events entry with the same enumValue.
 * Effects that take time are followed by running frames or seconds between the raise and the
 * check. Where replies matter, NoteReplies writes them to the journal; Raise and Noted both empty
 * it, so a check sees just the words since the last one.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/render/particle_system.h"
#include "events/local/components/character_vfx_component.h"
#include "events/stage.h"
#include "support/allocations.h"
#include "toolkit/animation/coroutine_animation.h"

using namespace engine;
using namespace Oxa;
using namespace test;
using testing::ElementsAre;

namespace {

// Cue A sets Hit and then clears it with setTrigger false; were it still set, Idle could go to
// Flinch instead of Run. A bare name in the list counts as a trigger, and Speed, which gives no
// parameterType, is set as a float.
TEST(AnimatorListener, SetsEachKindOfParameter) {
    Stage stage(R"(
- base: /Hub
  components:
    - Animator:
        controller:
          parameters: {Speed: Float, Legs: Int, Angry: Bool, Hit: Trigger}
          states:
            Idle: {to: {Flinch: Hit, Run: Speed > 1 and Legs == 6 and Angry}}
            Run: {to: {Flinch: Hit}}
            Flinch: {}
    - LES_Animator:
        events:
          - enumValue: Cue.A
            setParamaters:
              - Hit
              - {parameterName: Hit, parameterType: Trigger, setTrigger: false}
              - {parameterName: Speed, floatValue: 1.5}
              - {parameterName: Legs, parameterType: Int, intValue: 6}
              - {parameterName: Angry, parameterType: Bool, boolValue: true}
          - {enumValue: Cue.B, setParamaters: [Hit]}
)");
    for (const auto& [cue, state] : {std::pair(Cue::A, "Run"), std::pair(Cue::B, "Flinch")}) {
        stage.Raise(cue);
        stage.RunFrames(2);
        EXPECT_EQ(stage.Get<Animator>("Hub").CurrentState().name, state);
    }
}

// X starts off, Y and Z on. A lists Y both ways and deactivating wins, which leaves X. B turns on
// the listed Y and turns off X, but Z stays off because it is not in allSceneObjects. C turns on
// all of allSceneObjects but Y. D whitelists nothing, so nothing stays on.
TEST(Activator, SwitchesByEachKindOfList) {
    Stage stage(R"(
- base: /Hub
  components:
    - LES_GObjActivator:
        allSceneObjects: [X, null, Y]
        events:
          - {enumValue: Cue.A, activateObjsList: [X, Y, null], deactivateObjsList: [Y, Z]}
          - {enumValue: Cue.B, behavior: WhiteList, activateObjsList: [Y, Z]}
          - {enumValue: Cue.C, behavior: BlackList, deactivateObjsList: [Y]}
          - {enumValue: Cue.D, behavior: WhiteList}
  children: [{name: X, active: false}, {name: Y}, {name: Z}]
)");
    const std::pair<Cue, std::string> cases[] = {{Cue::A, "X"}, {Cue::B, "Y"}, {Cue::C, "X"}, {Cue::D, ""}};
    for (const auto& [cue, expected] : cases) {
        stage.Raise(cue);
        std::string on;
        for (const Node* child : stage.Find("Hub").Children()) on += child->IsActive() ? child->Name() : "";
        EXPECT_EQ(on, expected);
    }
}

TEST(ParticleSpawner, ScalesAndAttachesAsAsked) {
    struct Case {
        std::string settings;
        float worldScale;
        bool attached;
    };
    // The effect's own scale is 3 and the anchor's is 2. By default the world scale stays 3, even
    // under the anchor. Container multiplies them, 3 * 2 = 6, and with overrideScale the effect's
    // own 3 is dropped, which leaves the anchor's 2.
    const Case cases[] = {
        {"", 3, false},
        {"spawnAsChild: true", 3, true},
        {"scaleMode: Container", 6, false},
        {"scaleMode: Container, spawnAsChild: true, overrideScale: true", 2, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        Stage stage(R"(
- base: /Hub
  children: [{name: Anchor, position: [1, 2, 3], scale: 2}]
  components:
    - LES_ParticlesPoolSpawner:
        events: [{enumValue: Cue.A, spawnTransform: Anchor, particles: [null, {particle: /Puff, )" +
                    each.settings + "}]}]");
        stage.Raise(Cue::A);
        // Each case has its own stage, so the search can't meet an effect from an earlier case.
        const Node& effect = Handle(Scenes::Find<ParticleSystem>())->GetNode();
        EXPECT_THAT(effect.Position(), IsNear({1, 2, 3}));
        EXPECT_THAT(effect.WorldScale(), IsNear(Vec3(each.worldScale)));
        EXPECT_EQ(effect.IsUnder(stage.Find("Anchor")), each.attached);
        // The null entry comes first in the list: it is warned about, and the entry after it still
        // spawns.
        EXPECT_THAT(stage.Warnings(),
                    ElementsAre("[warning] Object Hub. The particle cannot be created because the prefab is null."));
    }
}

// An event's text gives the bone by name or by index, so "1" is the right hand, and its integer
// gives the effect. With number 1 the effect becomes a child of the bone; with 0.5 it spawns there
// unattached, so Right is the last bone used yet has no children. The event with both a bad bone
// and a bad effect warns of the effect alone.
TEST(CharacterEffects, SpawnAtTheBoneThatAClipEventNames) {
    Stage stage(R"(
- name: Hero
  children: [{name: Left, position: [-1, 0, 0]}, {name: Right, position: [1, 0, 0]}]
  components:
    - CharacterVFXComponent: {lHand: Left, rHand: Right, particles: [null, /Puff]}
    - Animator:
        clip:
          events:
            - {at: 0.1, function: _spawnVFX, text: L_Hand, integer: 1, number: 1}
            - {at: 0.1, function: other, text: L_Hand, integer: 1}
            - {at: 0.2, function: _spawnVFX, text: Tail, integer: 1}
            - {at: 0.2, function: _spawnVFX, text: Tail, integer: 2}
            - {at: 0.3, function: _spawnVFX, text: 1, integer: 1, number: 0.5}
)");
    auto& effects = stage.Get<CharacterVFXComponent>("Hero");
    // No hit effect has been set yet, so this spawns nothing and adds no warning.
    effects.OnRunHitVFX();
    stage.RunSeconds(0.35F);
    EXPECT_EQ(stage.Find("Left").Children().size(), 1U);
    EXPECT_EQ(stage.Find("Right").Children().size(), 0U);
    EXPECT_EQ(effects.LastSpawnFXBone, &stage.Find("Right"));
    EXPECT_THAT(stage.Warnings(), ElementsAre("[warning] Can't run FX, because boneID:-1 is out of arrays bounds",
                                              "[warning] Can't run FX, because effectID:2 is out of arrays bounds"));

    // The setting is kept after use: each later run spawns one more child at bone 1.
    effects.SetHitVFX({1, 1, true});
    effects.OnRunHitVFX();
    effects.OnRunHitVFX();
    EXPECT_EQ(stage.Find("Right").Children().size(), 2U);
}

// Cue A gives no action and so plays. The marker at 0.5 raises Cue B through the timeline
// listener, and B pauses the same player, which is why a whole second of running ends near 0.5.
// The tolerance leaves room for the frame that passes the marker.
TEST(TimelineListeners, DriveAPlayerAndRaiseItsMarkers) {
    Stage stage(R"(
- base: /Hub
  components:
    - TimelinePlayer: {timeline: {length: 9, markers: [{type: LES_TimelineMarker, time: 0.5, eventSelector: Cue.B}]}}
    - LES_TimelineListener
    - LES_TimelinePlayer:
        events: [Cue.A, {enumValue: Cue.B, action: Pause}, {enumValue: Cue.C, action: Resume},
                 {enumValue: Cue.D, action: Stop}]
)");
    const auto& player = stage.Get<TimelinePlayer>("Hub");
    stage.Raise(Cue::A);
    stage.RunSeconds(1);
    EXPECT_NEAR(player.Position(), 0.5F, 0.02F);
    stage.Raise(Cue::C);
    EXPECT_TRUE(player.IsPlaying());
    stage.Raise(Cue::D);
    EXPECT_EQ(player.Position(), 0);
}

// The object climbs from y 0 to 10 in a straight line, so its height tells how far a run has come.
// The argument is pasted between the brackets of the events list and must be valid YAML there.
std::string Mover(const std::string& events) {
    return R"(
- base: /Hub
  components:
    - CoroutineAnimation: {animatePosition: true, positionCurves: {useY: true, curveY: {linear: [[0, 0], [1, 10]]}}}
    - LES_CoroutineAnimation: {reqSubscribeOnEnd: true, reqSubscribeToProgress: true, events: [)" +
           events + "]}";
}

// With the duration overridden to 0.5 s, the events at 0.2 and 0.8 fall at 0.1 s and 0.4 s and the
// end at 0.5 s. The checks at 0.25 s and 0.6 s therefore see B, then C and D.
TEST(CurveAnimationListener, ReportsProgressAndTheEndOnce) {
    Stage stage(Mover(R"({enumValue: Cue.A, overrideDuration: true, duration: 0.5, doEventOnEnd: true,
        onDoneEvent: Cue.D, doProgressEvents: true,
        progressEvents: [{timePercent: 0.2, onDoneEvent: Cue.B}, {timePercent: 0.8, onDoneEvent: Cue.C}]})"));
    stage.NoteReplies();
    stage.Raise(Cue::A);
    stage.RunSeconds(0.25F);
    EXPECT_EQ(Noted(), "B");
    stage.RunSeconds(0.35F);
    EXPECT_EQ(Noted(), "C D");

    // Played directly and not through a cue, the animation reports neither progress nor its end:
    // the earlier event's settings don't carry over.
    stage.Get<CoroutineAnimation>("Hub").Play();
    stage.RunSeconds(2);
    EXPECT_EQ(Noted(), "");
}

// A reversed run starts at 10, so 0.2 s into its one second the object is at 8. Stop leaves it
// there and StopAndReset puts it back at 0.
TEST(CurveAnimationListener, ReversesStopsAndResets) {
    Stage stage(Mover(R"({enumValue: Cue.A, action: PlayReverse, doEventOnEnd: true, onDoneEvent: Cue.D},
        {enumValue: Cue.B, action: Stop}, {enumValue: Cue.C, action: StopAndReset})"));
    stage.NoteReplies();
    stage.Raise(Cue::A);
    stage.RunSeconds(0.2F);
    stage.Raise(Cue::B);
    stage.RunSeconds(2);
    EXPECT_NEAR(stage.Find("Hub").Position().y, 8, 0.3F);
    // The answer covers the two seconds since the stop as well. A D in it would mean that the
    // stopped run had still reported its end.
    EXPECT_EQ(stage.Raise(Cue::C), "C");
    EXPECT_EQ(stage.Find("Hub").Position().y, 0);
}

// B is raised halfway through A's run and starts a second run, whose two events both fall at 0.3.
// The first of them raises C, and as C is itself in the list, it starts a third run. That replaces
// the second before its D is raised.
TEST(CurveAnimationListener, AProgressEventMayStartTheNextRun) {
    Stage stage(Mover(R"(
        {enumValue: Cue.A, doProgressEvents: true, progressEvents: [{timePercent: 0.5, onDoneEvent: Cue.B}]},
        {enumValue: Cue.B, doProgressEvents: true,
         progressEvents: [{timePercent: 0.3, onDoneEvent: Cue.C}, {timePercent: 0.3, onDoneEvent: Cue.D}]},
        Cue.C)"));
    stage.NoteReplies();
    stage.Raise(Cue::A);
    stage.RunSeconds(0.6F);
    EXPECT_EQ(Noted(), "B");
    stage.RunSeconds(2);
    EXPECT_EQ(Noted(), "C");
}

constexpr const char* kCamera = R"(
- base: /Hub
  components:
    - VirtualCamera
    - CameraNoise
    - LES_VirtualCamera:
        events:
          - {enumValue: Cue.A, actions: [Blend, Priority, SetOff, SetOn, Callback], priority: 30, blendStyle: Linear,
             blendTime: 0.5, callbackEvent: {enumValue: Cue.D, waitTime: 0.1}}
          - {enumValue: Cue.B, actions: [StopShake, PlayShake], shakeFrequencyGain: {value: 3},
             shakeAmplitudeGain: {useAnimation: true, valueCurve: {linear: [[0, 4], [1, 2]]}}}
          - {enumValue: Cue.C, actions: SetOff}
- {name: Eye, active: false, components: [Camera, CameraBrain]}
)";

// Blend needs an active brain, and the only one sits on the inactive Eye. As Blend comes first in
// the list, its failure keeps the priority, the switching and the callback from happening too.
TEST(CameraListener, ABlendWithoutABrainCancelsEveryAction) {
    Stage stage(kCamera);
    stage.NoteReplies();
    const auto& camera = stage.Get<VirtualCamera>("Hub");
    // Switching the camera off first is what gives the check below its meaning: if Cue A got as
    // far as SetOn, the camera would be enabled.
    stage.Raise(Cue::C);
    stage.Raise(Cue::A);
    stage.RunSeconds(0.2F);
    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_EQ(Noted(), "");

    stage.Find("Eye").SetActive(true);
    // The callback waits 0.1 s, so the raise itself notes nothing and D comes during the run that
    // follows.
    EXPECT_EQ(stage.Raise(Cue::A), "");
    stage.RunSeconds(0.2F);
    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_EQ(camera.Priority(), 30);
    EXPECT_EQ(CameraBrain::Active()->DefaultBlend().style, BlendStyle::Linear);
    EXPECT_EQ(Noted(), "D");
}

// The amplitude follows the curve from 4 to 2 over one second: 4 within the raise itself, before a
// frame has run, and 3 halfway. Past the end both gains go to 0 rather than staying at the curve's
// last value.
TEST(CameraListener, AShakeFollowsItsCurveAndEndsStill) {
    Stage stage(kCamera);
    const auto& noise = stage.Get<CameraNoise>("Hub");
    stage.Raise(Cue::B);
    EXPECT_EQ(noise.AmplitudeGain(), 4);
    stage.RunSeconds(0.5F);
    EXPECT_NEAR(noise.AmplitudeGain(), 3, 0.05F);
    EXPECT_EQ(noise.FrequencyGain(), 3);
    stage.RunSeconds(0.6F);
    EXPECT_EQ(noise.AmplitudeGain(), 0);
    EXPECT_EQ(noise.FrequencyGain(), 0);
}

// Effect 0 ramps _Flash from 0 to 1 over two seconds; effect 1 has a single key and so no length.
// A groupId left out means the whole renderersList, Body and Head, and groupId 1 is the first
// entry of rendererGroups, Head alone. Set0 and Set1 write the value at once.
class MaterialListener : public testing::Test {
protected:
    float Flash(std::string_view name) {
        return stage.Get<Renderer>(name).OwnMaterial().GetFloat(Material::PropertyId("_Flash"));
    }

    Stage stage{R"(
- base: /Hub
  children: [{name: Body, components: [MeshRenderer]}, {name: Head, components: [MeshRenderer]}]
  components:
    - LES_MaterialProperty:
        renderersList: [Body, Head]
        rendererGroups: [{renderersList: [Head]}]
        effectsList:
          - {matPropertyName: _Flash, floatCurve: {linear: [[0, 0], [2, 1]]}}
          - {matPropertyName: _Flash, floatCurve: [[0, 0.125]]}
        events:
          - {enumValue: Cue.A, effectsList: [{effectId: 0}]}
          - {enumValue: Cue.B, effectsList: [{effectId: 1, renderersListIds: [{groupId: 1}]}]}
          - enumValue: Cue.C
            effectsList:
              - {effectId: 7, renderersListIds: [{}, {playType: Set0}]}
              - {renderersListIds: [{groupId: 2}, {playType: Set1}, {groupId: 1, playType: Set0}]}
)"};
};

// B takes Head away from A's run after one second. Body goes on and reaches 1 at two seconds,
// while Head keeps 0.125.
TEST_F(MaterialListener, ALaterRunTakesOverOnlyItsOwnRenderers) {
    stage.Raise(Cue::A);
    stage.RunSeconds(1);
    EXPECT_NEAR(Flash("Head"), 0.5F, 0.02F);
    stage.Raise(Cue::B);
    stage.RunSeconds(1.1F);
    EXPECT_EQ(Flash("Body"), 1);
    EXPECT_EQ(Flash("Head"), 0.125F);

    stage.Raise(Cue::C);
    stage.RunFrames();
    EXPECT_EQ(Flash("Head"), 0) << "a curve of no length writes once and ends";
    // The hub is invoked directly, as Raise would also build its returned string within the count.
    // Cue A has run once before here, so this measures a repeated start.
    EXPECT_EQ(AllocationsIn([&] { stage.Hub().Invoke(Cue::A); }), 0U);
}

// The run is dropped at 0.5 and not paused: two more seconds after the hub is active again don't
// move the value.
TEST_F(MaterialListener, DisablingEndsARunWhereItIs) {
    stage.Raise(Cue::A);
    stage.RunSeconds(1);
    stage.Find("Hub").SetActive(false);
    stage.Find("Hub").SetActive(true);
    stage.RunSeconds(2);
    EXPECT_NEAR(Flash("Body"), 0.5F, 0.02F);
}

// No frame runs between the raise and the checks. Effect 7 doesn't exist and is warned about once,
// though it lists two groups. In the next entry group 2 doesn't exist, yet the jumps after it
// still happen in order: both renderers to 1, then Head to 0.
TEST_F(MaterialListener, JumpsAtOnceAndGoesOnPastBadEntries) {
    stage.Raise(Cue::C);
    EXPECT_EQ(Flash("Body"), 1);
    EXPECT_EQ(Flash("Head"), 0);
    EXPECT_THAT(stage.Warnings(),
                ElementsAre("[warning] Can't start effect with 7",
                            "[warning] Something went wrong. While execute event in ModelMaterialComponent"));
}

}  // namespace
