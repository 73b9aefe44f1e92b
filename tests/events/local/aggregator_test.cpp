/*
 * Checks the tree of event hubs, the channels that join separate hubs, and the connectors that
 * lend listeners to them. The tests build a Stage from YAML, raise events and compare the names
 * noted by those that heard them, in order. A raise enters at one hub, goes through its own
 * handlers and then down through the hubs it holds, while a channel calls its member hubs in turn.
 * Notes pile up until they are read, so one expected string can cover several raises; a name with
 * a plus marks a listener's initialisation.
 */
#include "engine/content/content.h"
#include "events/local/les_connector.h"
#include "events/local/les_events_channel.h"
#include "events/stage.h"
#include "support/allocations.h"

using namespace engine;
using namespace Oxa;
using namespace test;
using namespace Oxa::LESAggregatorCallbackEx;
using testing::ElementsAre;

namespace {

// Shares the entry name A with Cue, to show that events are told apart by enum type as well.
enum class Twin { A };
ENGINE_ENUM(Twin, A)

struct Reward {
    int coins = 0;
};

// Deep is held by Left, not by Hub, which gives three levels. Other stands apart as a second root
// that hubs can move to.
constexpr const char* kTree = R"(
- base: /Hub
  components: [Probe: {events: [Cue.A]}]
  children:
    - name: Left
      components: [Probe: {events: [Cue.A]}, LESAggregator]
      children: [{name: Deep, components: [LESAggregator, Probe: {events: [Cue.A]}]}]
    - {name: Right, components: [LESAggregator, Probe: {events: [Cue.A]}]}
- {name: Other, components: [LESAggregator]}
)";

TEST(Hub, ARaiseGoesDownDepthFirstToThoseThatAcceptIt) {
    Stage stage(kTree);
    EXPECT_THAT(stage.Log(), testing::IsEmpty());
    EXPECT_EQ(stage.Raise(Cue::A), "Hub Left Deep Right");
    EXPECT_EQ(stage.Raise(Cue::A, "Left"), "Left Deep");
    EXPECT_EQ(stage.Raise(Cue::B), "");
    stage.Hub().Invoke(Twin::A);
    EXPECT_EQ(Noted(), "");

    // Left's refusal also cuts off Deep below it. Right still hears while inactive, because a
    // raise from the parent hub does not depend on that.
    stage.Hub("Left").SetAllowReceiveParentEvents(false);
    stage.Find("Right").SetActive(false);
    EXPECT_EQ(stage.Raise(Cue::A), "Hub Right");
}

TEST(Hub, CodeHandlersComeFirstAndHearNoRaiseByHash) {
    Stage stage(kTree);
    LESAggregator& hub = stage.Hub("Right");
    const Tracked listener;
    hub.AddOneShotCallback(Cue::A, 5, Noting("once"));
    const auto callback = AddCallback(hub, Cue::A, Noting("callback"));
    hub.AddCodeEventListener<Cue>(&listener, [](Cue) { Note("code"); });
    hub.AddCodeEventListener<Reward>(&listener, [](Reward reward) { Note(std::to_string(reward.coins)); });
    // The one-shot was added first but is heard last, after the code listener, the probe and the
    // plain callback.
    EXPECT_EQ(stage.Raise(Cue::A, "Right"), "code Right callback once");

    RemoveCallback(hub, callback);
    RemoveCallback(hub, callback);
    // A raise by hash carries no typed value, so the code listener for Cue is passed over and the
    // probe alone answers. The 7 comes from the next raise, sent from the parent hub down to
    // Right's listener for Reward.
    hub.InvokeEnumEventRecurcive(LESUtils::GetHashCode(Cue::A));
    stage.Hub().Invoke(Reward{7});
    EXPECT_EQ(Noted(), "Right 7");

    // The caller still holds the callback, so it can be put back. The one-shot stays spent.
    AddCallback(hub, callback);
    hub.RemoveCodeEventListener<Cue>(&listener);
    EXPECT_EQ(stage.Raise(Cue::A, "Right"), "Right callback");
}

TEST(Hub, ChangesDuringARaise) {
    Stage stage(kTree);
    LESAggregator& hub = stage.Hub();
    // Only a Handle is kept and the returned pointer is dropped, so the Handle goes empty once the
    // hub lets the callback go.
    const Handle<ILESCallback> callback = AddCallback(hub, Cue::A, Noting("removed")).get();
    stage.Get<Probe>("Hub").whenHeard = [&] { hub.RemoveComponent(callback.Get()); };
    stage.Get<Probe>("Left").whenHeard = [&] { hub.RemoveComponent(&stage.Hub("Left")); };
    EXPECT_EQ(stage.Raise(Cue::A), "Hub removed Left Deep") << "the child behind a removed one misses the raise";
    EXPECT_FALSE(callback);
    EXPECT_EQ(stage.Raise(Cue::A), "Hub Right");

    // ForceClean in the middle of a raise keeps it from reaching Right, and leaves the hub without
    // listeners, its own probe included.
    stage.Get<Probe>("Hub").whenHeard = [&] { hub.ForceClean(); };
    EXPECT_EQ(stage.Raise(Cue::A), "Hub");
    EXPECT_EQ(stage.Raise(Cue::A), "");
}

TEST(Hub, ListenersInitialiseByOrderTheLastQueuedFirst) {
    Stage stage(R"(
- base: /Hub
  children:
    - {name: A, components: [Probe]}
    - {name: Off, active: false, children: [{name: B, components: [Probe]}]}
    - {name: C, components: [Probe: {order: -1}]}
    - {name: Nested, components: [LESAggregator, Probe: {order: 5}]}
- {name: Late, components: [Probe: {events: [Cue.A, Cue.A, null]}]}
)");
    // Nested's probe comes first in spite of its order 5, as the hub below is done before the
    // parent's own listeners start. Then comes C with its -1, and B and A, equal in order, from
    // last to first. B counts though it is under an inactive object.
    EXPECT_EQ(stage.atLoad, "+Nested +C +B +A");

    stage.Hub().AddComponent(&stage.Get<Probe>("Late"));
    // A listener added late is initialised before it hears its first event. The repeated entry is
    // heard twice and the null one is ignored.
    EXPECT_EQ(stage.Raise(Cue::A), "+Late Late Late");
}

TEST(Hub, InitialisationStartsAtTheParentAndFindingOneDoesNotAttach) {
    Stage stage(R"(
- {name: Child, components: [LESAggregator: {m_hashedParentAggregator: Parent}]}
- name: Parent
  components: [LESAggregator: {onActiveteAddComponentsList: ["Child:LESAggregator"]}]
  children: [{name: Stray, components: [LESAggregator]}]
- {name: Ring, components: [LESAggregator: {m_hashedParentAggregator: Ring}]}
)");
    // Child stands before the Parent it names, and is attached by the parent's list. Stray sits
    // under Parent but no list names it, so it is initialised and yet stays a root. Ring names
    // itself as its parent, and its initialisation still has to end.
    EXPECT_TRUE(stage.Hub("Child").IsInited());
    EXPECT_EQ(stage.Hub("Child").RootEventService(), &stage.Hub("Parent"));
    EXPECT_TRUE(stage.Hub("Stray").IsInited());
    EXPECT_TRUE(stage.Hub("Stray").IsRootEventService());
    EXPECT_TRUE(stage.Hub("Ring").IsInited());
}

TEST(Hub, TwoOnOneObjectDoNotCollectEachOther) {
    Stage stage("- {base: /Hub, components: [Probe: {events: [Cue.A]}]}");
    // The new hub collects from the object that also carries the first one. Had it taken that one
    // in, the first would have a parent and no longer be a root.
    stage.Find("Hub").AddComponent<LESAggregator>()->CollectChildComponents(true);
    EXPECT_TRUE(stage.Hub().IsRootEventService());
    EXPECT_EQ(stage.Raise(Cue::A), "Hub");
}

TEST(Hub, LinksFollowAttachingAndDetaching) {
    Stage stage(kTree);
    LESAggregator& deep = stage.Hub("Deep");
    LESAggregator& left = stage.Hub("Left");
    stage.Hub().RemoveComponent(&left);
    EXPECT_TRUE(left.IsRootEventService());
    // Deep was not touched: its root is found through Left, so it changes whenever Left is
    // attached or detached.
    EXPECT_EQ(deep.RootEventService(), &left);

    stage.Hub("Other").AddComponent(&left);
    EXPECT_EQ(deep.RootEventService(), &stage.Hub("Other"));
    left.RemoveComponent(&deep);
    EXPECT_EQ(left.AggregatorsCount(), 0);
    // Once Left lets Deep go, Deep's parent is the hub above Left, not null. Left became a root
    // earlier because Hub has no parent.
    EXPECT_EQ(deep.ParentEventService(), &stage.Hub("Other"));
}

TEST(Hub, RefusesNothingItselfAndRepeats) {
    Stage stage(kTree);
    LESAggregator& hub = stage.Hub();
    hub.AddComponent(nullptr);
    hub.AddComponent(&hub);
    hub.AddComponent(&stage.Hub("Left"));
    EXPECT_THAT(stage.TakeLog(),
                ElementsAre("[warning] Can't add null component to Hub", "[warning] Can't add self to self Hub to Hub",
                            "[warning] Can't add same component twice Left to Hub"));
    // The three are from loading: Hub's probe and the hubs Left and Right.
    EXPECT_EQ(hub.ComponentsCount(), 3);
}

TEST(Hub, ALongChainInContentIsCheckedForRingsInLinearTime) {
    // Each hub lists the next, as a content file could for many thousand.
    constexpr int kHubs = 20000;
    std::string objects;
    // H0 lists H1, H1 lists H2 and so on. The last lists nothing, which keeps the chain from
    // closing into a ring.
    for (int i = 0; i < kHubs; ++i) {
        const std::string next = i + 1 < kHubs ? fmt::format("\"H{}:LESAggregator\"", i + 1) : "";
        objects += fmt::format("- {{name: H{}, components: [LESAggregator: {{onActiveteAddComponentsList: [{}]}}]}}\n",
                               i, next);
    }
    const auto start = std::chrono::steady_clock::now();
    const Stage stage(objects);
    EXPECT_THAT(stage.Log(), testing::IsEmpty());
    // A search from every hub takes about 45 s here; the sanitizers slow the linear one to about 20.
#if defined(__SANITIZE_ADDRESS__)
    constexpr auto kPatience = std::chrono::seconds(120);
#else
    // The limit lies below the 45 s of a search from every hub, so a return to that fails the
    // test.
    constexpr auto kPatience = std::chrono::seconds(30);
#endif
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
}

TEST(Hub, OneAboveCannotBeTakenInAsAChild) {
    // Written in content, a ring stops the start.
    EXPECT_THAT(
        [] {
            Stage stage(R"(
- name: A
  components: [LESAggregator: {onActiveteAddComponentsList: ["A:Probe", "B:LESAggregator"]}, Probe: {events: [Cue.A]}]
- name: B
  components: [LESAggregator: {onActiveteAddComponentsList: ["B:Probe", "A:LESAggregator"]}, Probe: {events: [Cue.A]}]
)");
        },
        testing::ThrowsMessage<ContentError>(
            testing::StrEq("Main.yaml:5: hubs in a ring: LESAggregator of Main/A lists LESAggregator of Main/B lists "
                           "LESAggregator of Main/A")));

    // A hub that collects its own listeners sets aside what it lists, so that list makes no ring.
    {
        Stage stage(R"(
- name: A
  components: [LESAggregator: {m_autoCollectListenersOnInit: true, onActiveteAddComponentsList: ["B:LESAggregator"]}, Probe: {events: [Cue.A]}]
- {name: B, components: [LESAggregator: {onActiveteAddComponentsList: ["B:Probe", "A:LESAggregator"]}, Probe: {events: [Cue.A]}]}
)");
        EXPECT_THAT(stage.TakeLog(), testing::IsEmpty());
        // A took in its own probe and not B, so B can hold A and the raise ends there.
        EXPECT_EQ(stage.Raise(Cue::A, "B"), "B A");
    }

    // Made in play, it is refused with an error line, and raises go on.
    {
        Stage stage(R"(
- name: A
  components: [LESAggregator: {onActiveteAddComponentsList: ["A:Probe", "B:LESAggregator"]}, Probe: {events: [Cue.A]}]
- {name: B, components: [LESAggregator: {onActiveteAddComponentsList: ["B:Probe", "B:LESAggregator"]}, Probe: {events: [Cue.A]}]}
- {name: C, components: [LESAggregator: {onActiveteAddComponentsList: ["C:Probe"]}, Probe: {events: [Cue.A]}]}
)");
        // A hub that lists itself is only dropped with a warning, and the scene still starts,
        // unlike the ring of two above.
        EXPECT_THAT(stage.TakeLog(), ElementsAre(testing::StartsWith("[warning] Can't add self to self")));
        stage.Hub("B").AddComponent(&stage.Hub("A"));
        EXPECT_THAT(
            stage.TakeLog(),
            ElementsAre("[error] LESAggregator of B can't take LESAggregator of A as a child: it is above it already"));
        EXPECT_EQ(stage.Raise(Cue::A, "A"), "A B");

        stage.Hub("B").AddComponent(&stage.Hub("C"));
        // A is two levels above C, so the check has to look further than C's direct parent.
        stage.Hub("C").AddComponent(&stage.Hub("A"));
        EXPECT_EQ(stage.TakeLog().size(), 1U);
        EXPECT_EQ(stage.Raise(Cue::A, "A"), "A B C");
    }

    // C also holds A now, but A's parent is C; the hub that held C first is still below A.
    Stage shared(R"(
- {name: X, components: [LESAggregator: {onActiveteAddComponentsList: ["X:Probe"]}, Probe: {events: [Cue.A]}]}
- {name: Y, components: [LESAggregator: {onActiveteAddComponentsList: ["Y:Probe"]}, Probe: {events: [Cue.A]}]}
- {name: Z, components: [LESAggregator: {onActiveteAddComponentsList: ["Z:Probe"]}, Probe: {events: [Cue.A]}]}
)");
    shared.Hub("X").AddComponent(&shared.Hub("Y"));
    shared.Hub("Z").AddComponent(&shared.Hub("Y"));
    // Y is held by both X and Z. Whichever of them counts as its parent, X still passes raises to
    // Y, so taking X in would close a ring.
    shared.Hub("Y").AddComponent(&shared.Hub("X"));
    EXPECT_EQ(shared.TakeLog().size(), 1U);
    EXPECT_EQ(shared.Raise(Cue::A, "X"), "X Y");
}

TEST(Hub, WhatIsDestroyedIsSkipped) {
    Stage stage(kTree);
    stage.Hub("Left").Destroy();
    stage.Get<Probe>("Right").Destroy();
    stage.RunFrames();
    EXPECT_EQ(stage.Raise(Cue::A), "Hub");
    EXPECT_EQ(stage.Get<Probe>("Left").CurrEventService(), nullptr);
    // Destroying differs from removing: Deep is not passed on to the hub above Left but has no
    // parent, so the raise from Hub misses it.
    EXPECT_EQ(stage.Hub("Deep").ParentEventService(), nullptr);
}

TEST(Hub, RaisingAllocatesNothing) {
    Stage stage(R"(
- base: /Hub
  components:
    - LESAggregator: {channels: [/Radio]}
    - LES_EventsTransmitter:
        events: [{enumValue: Cue.A, callbacks: [{enumValue: Cue.B, channel: /Radio}, {enumValue: Cue.B, waitTime: 0.01}]}]
  children: [{name: Child, components: [LESAggregator]}]
)");
    int heard = 0;
    const Action count = [&] { ++heard; };
    const Tracked listener;
    AddCallback(stage.Hub("Child"), Cue::B, count);
    LESAggregator& hub = stage.Hub();
    hub.AddCodeEventListener<Cue>(&listener, [&](Cue) { ++heard; });
    // A one-shot is spent by its raise, so each round adds a new one. The frames give the callback
    // with a waitTime time to go out within the round.
    const auto round = [&] {
        hub.AddOneShotCallback(Cue::A, 1, count);
        hub.Invoke(Cue::A);
        stage.RunFrames(3);
    };
    // The first round is not measured, so storage that grows on first use is already there in the
    // second. The final total covers both.
    round();
    EXPECT_EQ(AllocationsIn(round), 0U);
    EXPECT_EQ(heard, 10);
}

constexpr const char* kStations = R"(
- {base: /Hub, name: One, components: [LESAggregator: {channels: [null, /Radio]}, Probe: {events: [Cue.A]}]}
- {base: /Hub, name: Two, components: [LESAggregator: {channels: [/Radio]}, Probe: {events: [Cue.A]}]}
- {base: /Hub, name: Three, components: [Probe: {events: [Cue.A]}]}
)";

// Finds the channel in the loaded content, so a Stage has to be built first.
LESEventsChannel& Radio() {
    return *Content::Find<LESEventsChannel>("Radio");
}

std::string Broadcast() {
    Radio().Invoke(Cue::A);
    return Noted();
}

TEST(Channel, ReachesTheMembersThatCanReceive) {
    Stage stage(kStations);
    // The null entry in One's channel list is skipped, and Three lists no channel at all.
    EXPECT_EQ(Broadcast(), "One Two");
    stage.Find("One").SetActive(false);
    // Unlike a raise from a parent hub, a channel passes over an inactive member unless that hub
    // accepts events when disabled.
    EXPECT_EQ(Broadcast(), "Two");
    stage.Hub("One").Channels().SetCanRecieveEventsWhenDisabled(true);
    stage.Hub("Two").Channels().SetCanRecieveEvents(false);
    stage.Hub("Three").Channels().AddChannel(&Radio());
    EXPECT_EQ(Broadcast(), "One Three");

    const Tracked listener;
    stage.Hub("One").AddCodeEventListener<Reward>(&listener, [](Reward) { Note("reward"); });
    stage.Hub("Three").Channels().RemoveChannel(&Radio());
    Radio().Invoke(Reward());
    // Two raises are read at once: the Reward, taken by One's code listener, and then the Cue.
    EXPECT_EQ(Broadcast(), "reward One");

    stage.LoadScene("Empty");
    // The channel can still be found after the scene is gone, but the hubs of that scene are no
    // longer members.
    EXPECT_EQ(Broadcast(), "");
}

TEST(Channel, MembershipChangesWaitForTheOutermostRaiseEvenWhenItFails) {
    Stage stage(kStations);
    Action& whenHeard = stage.Get<Probe>("One").whenHeard;
    whenHeard = [&] {
        whenHeard = nullptr;
        Radio().Subscribe(stage.Hub("Three"));
        Radio().Subscribe(stage.Hub("One"));
        Radio().Unsubscribe(stage.Hub("One"));
        Radio().Invoke(Cue::A);
    };
    // One hears the outer raise and starts the inner one, which reaches One and Two before the
    // outer goes on to Two. Three joins and One leaves only after that, and the last change asked
    // for One wins.
    EXPECT_EQ(Broadcast(), "One One Two Two");
    EXPECT_EQ(Broadcast(), "Two Three");

    stage.Get<Probe>("Two").whenHeard = [&] {
        Radio().Unsubscribe(stage.Hub("Two"));
        throw std::runtime_error("no");
    };
    EXPECT_THROW(Broadcast(), std::runtime_error);
    // Two was noted in the failed raise, whose notes the throw left unread. This raise adds only
    // Three, so Two's leaving was applied although the raise ended in an exception.
    EXPECT_EQ(Broadcast(), "Two Three");
}

TEST(Connector, LendsItsComponentsUntilItDisconnectsOrEnds) {
    Stage stage(R"(
- {base: /Hub, name: One}
- {base: /Hub, name: Two}
- {base: /Hub, name: Gone}
- name: Hat
  components: [LESConnector: {autoCollectListenersOnAwake: true}, Probe: {events: [Cue.A]}]
  children: [{base: /Hub, name: Feather, components: [Probe: {events: [Cue.A]}]}]
)");
    auto& connector = stage.Get<LESConnector>("Hat");
    for (const char* name : {"Gone", "One", "Two"}) connector.ConnectTo(stage.Hub(name));
    // Hat's probe is initialised through the connector, and only once: the raise at Two below
    // shows no plus.
    EXPECT_EQ(stage.Raise(Cue::A, "One"), "+Hat Hat Feather");
    connector.DisconnectFrom(stage.Hub("One"));
    EXPECT_EQ(stage.Raise(Cue::A, "One"), "");
    EXPECT_EQ(stage.Raise(Cue::A, "Two"), "Hat Feather");

    // One connected hub is gone before the connector ends. The connector has to cope with that and
    // still take its components out of Two.
    stage.Find("Gone").Destroy();
    stage.RunFrames();
    connector.Destroy();
    stage.RunFrames();
    EXPECT_EQ(stage.Hub("Two").ComponentsCount(), 0);
}

}  // namespace
