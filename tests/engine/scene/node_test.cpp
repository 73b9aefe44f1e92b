/*
 * Drives a scene through a test application and checks callback order, lookup, activation,
 * destruction, reparenting and poses. The callback tests spawn small YAML scenes whose Probe
 * components log what they are called with; Trace then takes that log as one line and empties it,
 * so each comparison covers only what happened since the last one. Pose tests build nodes in code
 * and compare positions with a tolerance. Callbacks that belong to a frame show up only after
 * RunFrames, while creating, enabling and disabling show up as soon as the call returns.
 */
#include "engine/scene/probe.h"
#include "support/allocations.h"

namespace engine {
namespace {

using test::IsNear;
using test::TestApp;

// Each variant builds on A and is named A again, so its log reads like that of the plain copy and
// only the changed field explains a difference. In Ordered the child B gets order -1 against the 0
// of its parent.
const TestApp::Setup kSetup = WithProbes({
    {"A.yaml", "{components: [Probe], children: [{name: B, components: [Probe]}]}"},
    {"Asleep.yaml", "{base: /A, name: A, active: false}"},
    {"Shy.yaml", "{base: /A, name: A, components: [Probe: {hideIn: Create}]}"},
    {"Broken.yaml", "{base: /A, name: A, components: [Probe: {throwIn: Create}]}"},
    {"Ordered.yaml",
     "{base: /A, name: A, components: [Probe: {ticks: true}], with: {B: {components: [Probe: {ticks: true, order: "
     "-1}]}}}"},
    {"Empty.yaml", "scene: Empty"},
});

TEST(Node, AnActiveCopyIsCreatedInsideTheCallParentsFirstAndStartsLater) {
    TestApp app(kSetup);
    EXPECT_EQ(Trace(app), "") << "templates get no callbacks";
    app.Spawn("A");
    EXPECT_EQ(Trace(app), "A.Create A.Enable B.Create B.Enable");
    // Two frames give a single Start. The update callbacks run as well but stay out of the log,
    // because ticks is false in this scene.
    app.RunFrames(2);
    EXPECT_EQ(Trace(app), "A.Focus B.Focus A.Start B.Start");
}

struct ITurning {
    virtual ~ITurning() = default;
};

struct DoorKey final : Component, ITurning {
    void OnCreate() override { Log::Info("DoorKey"); }

    int teeth = 0;
    ENGINE_FIELDS(DoorKey, teeth)
};

struct Lock final : Component {
    // Reads through the reference during creation, so it logs the right number only if the other
    // component already has its fields.
    void OnCreate() override { Log::Info("Lock({})", key->teeth); }

    Handle<DoorKey> key;
    ENGINE_FIELDS(Lock, key)
};

// Lock stands on the root and its key on a child, which is created later. This is the hard case
// for a reference used in OnCreate.
const TestApp::Setup kLocked = {
    {test::TypesOf<DoorKey, Lock>},
    {{"Door.yaml",
      "{components: [Lock: {key: Spare}, DoorKey], children: [{name: Spare, components: [DoorKey: {teeth: 4}]}]}"}}};

TEST(Node, TheWholeCopyHasItsFieldsBeforeItsComponentsAreCreatedInOrder) {
    TestApp app(kLocked);
    app.Spawn("Door");
    // The 4 comes from Spare, whose own OnCreate runs last: all fields and references of the copy
    // are filled in before the first callback.
    EXPECT_EQ(Trace(app), "Lock(4) DoorKey DoorKey");
}

TEST(Node, LookUpWorksByClassOrInterfaceOnInactiveObjectsToo) {
    TestApp app(kLocked);
    Node& door = app.Spawn("Door");
    Node& spare = app.Find("Spare");
    door.GetComponent<DoorKey>()->Destroy();
    // Destroying a component takes effect with the frame, so one has to pass before the search can
    // skip the key of Door and find that of Spare.
    app.RunFrames();
    EXPECT_EQ(Scenes::Find<ITurning>(), spare.GetComponent<DoorKey>());

    door.SetActive(false);
    EXPECT_EQ(door.GetComponent<ITurning>(), nullptr);
    // Door has lost its own key, so the 4 teeth prove that the search went down to Spare, although
    // the whole branch is inactive.
    EXPECT_EQ(dynamic_cast<DoorKey&>(*Handle(door.GetComponentInChildren<ITurning>())).teeth, 4);
    EXPECT_NE(spare.GetComponentInParent<Lock>(), nullptr);
    EXPECT_EQ(Scenes::Find<ITurning>(), nullptr) << "only the search of the whole scene passes them over";
}

TEST(Node, StartRunsOnceAndBeforeTheFirstUpdateOfWhatIsMadeInMidFrame) {
    TestApp app(kSetup);
    app.RunFrames();
    Probe& maker = *Node::Create("Maker")->AddComponent<Probe>();
    maker.ticks = true;
    Probe* made = nullptr;
    maker.during = [&](std::string_view callback) {
        // The check of made limits this to one object; without it each further Update of Maker
        // would create another.
        if (callback != "Update" || made) return;
        made = Node::Create("Made")->AddComponent<Probe>();
        made->ticks = true;
    };
    app.RunFrames();
    // Made gets Start and Late in the frame that creates it, but no Update: its first one comes in
    // the next frame.
    EXPECT_THAT(Trace(app), testing::EndsWith("Maker.Update Made.Create Made.Enable Made.Start Maker.Late Made.Late"));

    made->GetNode().SetActive(false);
    made->GetNode().SetActive(true);
    app.RunFrames();
    // Trace emptied the log above, so these counts cover only the switch off and on and one frame.
    // Being enabled again brings neither a second Create nor a second Start.
    EXPECT_EQ(app.Logged("Made.Update"), 1);
    EXPECT_EQ(app.Logged("Made.Start") + app.Logged("Made.Create"), 0);
}

TEST(Node, AnInactiveCopyWaitsAndOneMayDeactivateItselfWhileBeingCreated) {
    TestApp app(kSetup);
    Node& asleep = app.Spawn("Asleep");
    app.RunFrames();
    EXPECT_EQ(Trace(app), "");
    // The component is there and can be found before it has had its first callback.
    EXPECT_NE(asleep.Children()[0]->GetComponent<Probe>(), nullptr);
    asleep.SetActive(true);
    EXPECT_EQ(Trace(app), "A.Create A.Enable B.Create B.Enable");

    Node& shy = app.Spawn("Shy");
    // The probe switches its node off inside Create, so its Enable is held back, and so is
    // everything for the child B.
    EXPECT_EQ(Trace(app), "A.Create");
    shy.SetActive(true);
    // Create is not repeated, so hideIn does not strike again, and the callbacks go on where they
    // stopped.
    EXPECT_EQ(Trace(app), "A.Enable B.Create B.Enable");
}

TEST(Node, OwnFlagHierarchyAndEnabledAreThreeThings) {
    TestApp app(kSetup);
    Node& a = app.Spawn("A");
    Probe& b = app.Get<Probe>("B");
    app.TakeLog();

    b.SetEnabled(false);
    a.SetActive(false);
    EXPECT_TRUE(b.GetNode().IsActive());
    EXPECT_FALSE(b.GetNode().IsActiveInHierarchy());
    // Logs nothing: the component is enabled again, but its node still hangs below an inactive
    // parent. For the same reason A.Disable above brought no second B.Disable.
    b.SetEnabled(true);
    EXPECT_EQ(Trace(app), "B.Disable A.Disable");
    // Leaving the inactive parent is enough to enable B, since its own flag and its component were
    // both on.
    b.GetNode().SetParent(nullptr);
    Node::Create("C")->AddComponent<Probe>();
    EXPECT_EQ(Trace(app), "B.Enable C.Create C.Enable");
}

TEST(Node, ExecutionOrderRulesStartsAndUpdates) {
    TestApp app(kSetup);
    // The frame before the spawn takes the focus callback out of the way, which would otherwise
    // stand in the log compared below.
    app.RunFrames();
    app.Spawn("Ordered");
    app.TakeLog();
    app.RunFrames();
    // The lower order goes first in each phase, so B with -1 precedes its parent with 0. A phase
    // is finished for both before the next begins.
    EXPECT_EQ(Trace(app), "B.Start A.Start B.Fixed A.Fixed B.Update A.Update B.Late A.Late");
}

TEST(Node, AnExceptionEndsOnlyItsCallback) {
    TestApp app(kSetup);
    app.Spawn("Broken");
    // Entry 0 is A.Create, which Probe logs before it throws. The exception is logged with the
    // component and node it came from, and A is still enabled afterwards.
    EXPECT_EQ(app.Log()[1], "[exception] A reference is not set (in Probe of A)");
    EXPECT_THAT(Trace(app), testing::EndsWith("A.Enable B.Create B.Enable"));
}

TEST(Node, DestructionWaitsForTheFramesEndAndSurvivesReparenting) {
    TestApp app(kSetup);
    // Handles are used instead of references because they are tested after the nodes are gone.
    const Handle a = &app.Spawn("A");
    const Handle b = &app.Find("B");
    const Handle shelter = Node::Create("Shelter");
    const Handle stray = Node::Create("Stray");
    app.RunFrames();
    app.TakeLog();
    // With ticks off, the first callback to reach this is Disable, when destruction is already
    // under way. B tries to leave the doomed branch and Stray enters it.
    a->GetComponent<Probe>()->during = [&](std::string_view) {
        b->SetParent(shelter.Get());
        stray->SetParent(a.Get());
    };

    b->Destroy();
    a->Destroy();
    a->Destroy();
    EXPECT_TRUE(a && b);
    app.RunFrames();
    // B was marked by its own Destroy and goes although it now hangs below Shelter; Stray was
    // never marked and goes with its new parent. The second Destroy of A adds no callbacks.
    EXPECT_EQ(Trace(app), "A.Disable B.Disable A.Destroy B.Destroy");
    EXPECT_FALSE(a || b || stray);
    EXPECT_THAT(shelter->Children(), testing::IsEmpty());
}

TEST(Node, AKeptObjectKeepsItsChildrenAndOneThatLosesItsParentJoinsTheScene) {
    TestApp app(kSetup);
    app.LoadScene("Empty");
    const Handle kept = Node::Create("Kept");
    const Handle child = Node::Create("Child", kept.Get());
    const Handle orphan = Node::Create("Orphan", kept.Get());
    kept->KeepAcrossScenes();
    // Only the place below Kept carried Orphan across scenes. Once it has no parent it belongs to
    // the current scene, and the next load removes it.
    orphan->SetParent(nullptr);
    app.LoadScene("Empty");
    EXPECT_TRUE(kept && child);
    EXPECT_FALSE(orphan);
}

TEST(Node, ReparentingKeepsTheWorldOrTheLocalPose) {
    TestApp app;
    Node& parent = *Node::Create("Parent");
    parent.SetLocalPose({{10, 0, 0}, Euler(0, 90, 0), Vec3(2)});
    Node& node = *Node::Create("Node");
    node.SetPosition({0, 0, 1});

    node.SetParent(&parent, Keep::Local);
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // 10, which gives 12.
    EXPECT_THAT(node.Position(), IsNear({12, 0, 0}));
    parent.SetPosition({20, 0, 0});
    node.SetParent(nullptr, Keep::World);
    // With the parent at 20 the node stands at 20 + 2 = 22. Keeping the world pose writes that
    // position, the scale 2 and the turn into its local pose.
    EXPECT_THAT(node.LocalPosition(), IsNear({22, 0, 0}));
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(node.Forward(), IsNear(kRight));
}

TEST(Node, EveryNodeBelowFollowsEachMoveWhetherOrNotItWasReadInBetween) {
    TestApp app;
    Node& root = *Node::Create("Root");
    Node& read = *Node::Create("Read", &root);
    Node& unread = *Node::Create("Unread", &root);
    Node& below = *Node::Create("Below", &read);
    below.SetLocalPosition({0, 1, 0});
    for (const float x : {1.0F, 2.0F, 3.0F}) {
        root.SetPosition({x, 0, 0});
        // Read moves to z = 5 only after Below was checked in the second round, so Below shows it
        // from the third round on. Nothing reads Below between the two moves, and it must still
        // take in both.
        const float z = x == 3 ? 5 : 0;
        EXPECT_THAT(below.Position(), IsNear({x, 1, z}));
        if (x == 2) read.SetLocalPosition({0, 0, 5});
        EXPECT_THAT(read.Position(), IsNear({x, 0, x == 1 ? 0 : 5}));
    }
    EXPECT_THAT(below.Position(), IsNear({3, 1, 5}));
    // The first read of Unread since it was created: three moves went by without one.
    EXPECT_THAT(unread.Position(), IsNear({3, 0, 0}));
}

struct PoseWatcher final : Component {
    // Asks for the notice; each call of OnPoseStale is then counted in heard.
    void OnCreate() override { WatchPose(); }
    void OnPoseStale() override { ++heard; }
    int heard = 0;
};

TEST(Node, AWatcherHearsOfMovesAboveItOnceUntilItsPoseIsRead) {
    TestApp app;
    Node& root = *Node::Create("Root");
    Node& middle = *Node::Create("Middle", &root);
    Node& other = *Node::Create("Other");
    const auto& watcher = *Node::Create("Watched", &middle)->AddComponent<PoseWatcher>();
    Node& watched = watcher.GetNode();
    // Reading the pose arms the next notice. Without this the first move might find the pose stale
    // already and go unheard.
    watched.Position();

    root.SetPosition({1, 0, 0});
    middle.SetLocalPosition({0, 1, 0});
    // The second move comes before a read, when the pose is stale already, so the count stays at
    // 1.
    EXPECT_EQ(watcher.heard, 1);
    EXPECT_THAT(watched.Position(), IsNear({1, 1, 0}));
    middle.SetParent(&other, Keep::Local);
    EXPECT_EQ(watcher.heard, 2);
    watched.Position();
    other.SetPosition({0, 0, 3});
    // Root is no longer above the watched node, so its move must not show in the position either:
    // (0, 1, 0) below Other at z = 3 gives (0, 1, 3).
    root.SetPosition({5, 0, 0});
    EXPECT_EQ(watcher.heard, 3);
    EXPECT_THAT(watched.Position(), IsNear({0, 1, 3}));
    watched.SetLayer(2);
    // A change of layer is announced like a move, though the position stays the same.
    EXPECT_EQ(watcher.heard, 4);
    watched.Position();
    watched.SetPosition({1, 0, 0});
    EXPECT_EQ(watcher.heard, 5);
}

TEST(Node, AHiddenBranchFollowsItsParentAndIsDrawnWhereItIsWhenShownAgain) {
    TestApp app;
    Node& parent = *Node::Create("Parent");
    Node& branch = *Node::Create("Branch", &parent);
    Node& leaf = *Node::Create("Leaf", &branch);
    leaf.SetLocalPosition({1, 0, 0});
    EXPECT_THAT(leaf.DrawnPose().position, IsNear({1, 0, 0}));

    // The drawn pose was read just before, so a value remembered from then would show up as 1 in
    // the checks that follow.
    branch.SetActive(false);
    for (const float x : {10.0F, 20.0F}) {
        parent.SetPosition({x, 0, 0});
        EXPECT_THAT(leaf.Position(), IsNear({x + 1, 0, 0}));
        EXPECT_THAT(leaf.DrawnPose().position, IsNear({x + 1, 0, 0}));
    }
    branch.SetActive(true);
    // Shown again, the leaf is at 20 + 1 at once, without a frame in between.
    EXPECT_THAT(leaf.DrawnPose().position, IsNear({21, 0, 0}));
    parent.SetPosition({30, 0, 0});
    EXPECT_THAT(leaf.Position(), IsNear({31, 0, 0}));
    EXPECT_THAT(leaf.DrawnPose().position, IsNear({31, 0, 0}));
}

struct Walker final : Component {
    // One unit per second to the right, in whole fixed steps.
    void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + kRight * Time::Delta()); }
};

TEST(Node, WhatMovesInFixedStepsIsDrawnSmoothlyAndASteadyFrameAllocatesNothing) {
    TestApp app;
    Node& node = Node::Create("Walker")->AddComponent<Walker>()->GetNode();
    // Lets the first frames do their allocations and the walker settle into its pace before
    // anything is measured.
    app.RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = node.DrawnPose().position.x;
        EXPECT_EQ(test::AllocationsIn([&] { app.RunFrames(); }), 0U);
        // Each frame has to advance the drawn pose by the same 1/60, where the raw position moves
        // only when a fixed step runs.
        EXPECT_NEAR(node.DrawnPose().position.x - before, 1.0F / 60, 1e-4F);
    }
}

}  // namespace
}  // namespace engine
