/*
 * Runs the player's tentacle attack on the real engine against pooled test targets, and checks its
 * timing, target choice, rewards and clean-up. The fixture spawns the player, and Arm passes
 * stats, detector, event hub and store to PlayerAttack::Init, so each test arms before it drops
 * targets. Hunter steps the attack from the physics update, while Snack records what is done to it
 * in plain counters. A reward comes back as an EnemyReward event, which the fixture adds up in
 * exp. Snacks return to a pool, so a test can meet the same object again in a new life.
 */
#include "engine/animation/tail_chain.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_attack.h"
#include "model/attack/player_targets_detector.h"
#include "model/attack/player_tentacle.h"
#include "model/attack/tentacle_data.h"
#include "model/economy/player_store.h"
#include "model/model_app.h"
#include "model/stats/health.h"
#include "model/targets/target_parts.h"
#include "support/allocations.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {
namespace {

using namespace engine;
using enum StatType;

/// The plain half of a target.
template <class Base, class Interface>
struct Creature : Base, Interface {
    bool IsAlive() const override { return !health.IsDead(); }
    ObjectTier Tier() const override { return tier; }
    // GetNode comes from the template parameter Base, and without `this->` the compiler would not
    // look for it there.
    Vec3 Position() const override { return this->GetNode().Position(); }
    Vec3 LocalScale() const override { return this->GetNode().LocalScale(); }
    Vec3 LossyScale() const override { return this->GetNode().WorldScale(); }
    void TakeDamage(float amount) override { health.TakeDamage(amount); }
    void TakeHeal(float amount) override { health.TakeHeal(amount); }

    Health health;
    ObjectTier tier{1};
};

/// Food as the editions make it, which counts what is done to it. With a `part` it offers that first.
struct Snack final : Creature<Oxa::PoolableComponent<Snack>, ITargetPart>, IMultiplePartsTarget {
    // The qualified name calls the pool's own method; a bare IsInPool() would be this override and
    // recurse without end.
    bool IsInPool() const override { return PoolableBase::IsInPool(); }
    // A pooled snack keeps its address from one life to the next, so whoever remembers a pointer
    // has to compare this number as well.
    int Life() const override { return ReturnCount(); }
    float HookMoveToPlayerMult() const override { return pullMult; }
    float SizeInStore() const override { return 1; }
    // The holders are kept by id, so a tentacle that reports its focus twice still counts once.
    int FocusedTentacles() const override { return static_cast<int>(holders.size()); }
    Vec3 HookablePosition() const override { return Position() + kUp * 0.3F; }
    void SetParent(Node* parent) override { GetNode().SetParent(parent); }
    void SetPosition(Vec3 position) override { GetNode().SetPosition(position); }
    void SetScale(Vec3 scale) override { GetNode().SetLocalScale(scale); }
    void SetIsCaptured() override { isCaptured = true; }
    // An eaten snack goes back to the pool, and so does a dead one that is let go; a living one
    // that is let go stays in the scene. Only a meal gives exp, 1 each, which lets the tests read
    // exp as the number of meals.
    EnemyReward SetIsReleased(bool isEated) override {
        ++(isEated ? eats : escapes);
        if (isEated || !IsAlive()) ReturnToPool();
        return {.exp = isEated ? 1.0F : 0.0F};
    }
    void SetPlayerIsFocusedToAttack(int id, bool isFocused) override {
        isFocused ? holders.insert(id) : holders.erase(id);
    }
    void OnPlayerTriggered(bool, ITarget*) override {}

    // A part answers with its whole, any other snack with itself. The cast is needed because the
    // method is const while the interface hands out a mutable pointer.
    IMultiplePartsTarget* RootTarget() const override { return whole ? whole : const_cast<Snack*>(this); }
    IEnemyTarget* OwnerTarget() override { return this; }
    // A living part is offered first. With none, or with a dead one, the answer is a null part
    // with the second field set, and then the snack itself can be hooked.
    PartData GetPart(Vec3, float, int) override {
        return part && part->IsAlive() ? PartData{part} : PartData{nullptr, true};
    }
    void ResetPartsState() override {}

    OrderedSet<int> holders;
    Snack* whole = nullptr;
    Snack* part = nullptr;
    float pullMult = 1;
    bool isCaptured = false;
    // Drop leaves isCaptured and these counts as they are, so they add up over the lives of a
    // reused snack. A test that needs a fresh count sets it back itself.
    int eats = 0;
    int escapes = 0;
};

// Carries the attack as a component: the engine's physics step drives it, and the end of the
// component disposes of it.
struct Hunter final : Creature<Component, ITarget> {
    void FixedUpdate() override { attack.OnFixedUpdate(); }
    void OnDestroy() override { attack.Dispose(); }

    PlayerAttack attack;
    // Lists attack as a field, which is how the Hunter entry in Player.yaml can fill its roots and
    // its tentacle prefab.
    ENGINE_FIELDS(Hunter, attack)
};

struct StageOne final : Tracked, IStageIndexSource {
    int CurrStageIndex() const override { return 1; }
};

struct AttackTest : testing::Test, Tracked {
    /// A reach of 10, and 20 damage a second.
    void Arm(float tentacles, float perTarget = 1, ui::Joystick* joystick = nullptr) {
        stats.Set(TentaclesCount, tentacles);
        stats.Set(MaxTentaclesPerTarget, perTarget);
        stats.Set(Damage, 20);
        // A snack takes up 1, so this holds a hundred of them and space runs out only where a test
        // fills the store by hand.
        stats.Set(Capacity, 100);
        detector.SetDetectRadius(10);
        auto& hub = *player.GetComponent<Oxa::LESAggregator>();
        hub.AddCodeEventListener<EnemyReward>(this, [this](const EnemyReward& reward) { exp += reward.exp; });
        attack.Init(*player.GetComponent<Hunter>(), stats.comparer, detector, hub, *store, joystick);
    }
    // Takes a snack from the pool and resets what a former life may have left: scale, health and
    // holders. At 20 damage a second from one tentacle the default 1000 health lasts 50 seconds,
    // so such a snack outlives its test unless it is killed directly; with 1 health it dies after
    // 0.05 seconds of holding.
    static Snack& Drop(Vec3 position, float hp = 1000) {
        const Handle<Snack> snack = Oxa::ItemsPool<Snack>::Instance().GetItem(
            Content::Find<Node>("Snack")->GetComponent<Snack>(), position, {});
        snack->GetNode().SetLocalScale(Vec3(1));
        snack->health.Init(hp);
        snack->holders.clear();
        return *snack;
    }
    // Measures in game time and starts where the last call stopped, so calls in a row time one
    // phase after another. If the condition never comes, the test fails but still gets the time
    // that passed.
    float SecondsUntil(const std::function<bool()>& condition) {
        const float start = Time::Now();
        EXPECT_TRUE(app.RunUntil(condition));
        return Time::Now() - start;
    }
    // Also true while there are no tentacles, since all_of holds for an empty list.
    bool AllReady() const {
        return std::ranges::all_of(attack.Tentacles(), [](const auto& tentacle) { return tentacle->IsReadyToUse(); });
    }
    // A pull shows in the node tree: the snack then hangs under the player. A failed ASSERT leaves
    // only this helper, and the test that called it goes on.
    void RunUntilPulled(const Snack& snack) {
        ASSERT_TRUE(app.RunUntil([&] { return snack.GetNode().IsUnder(player); }));
    }

    // Has to come first among the members, which are initialised in the order of declaration: the
    // player, attack and detector below are references into what this app spawns. Snack and Hunter
    // are registered here so that the YAML can name them.
    ModelApp app{{.types = {test::TypesOf<Snack, Hunter>},
                  .files = {{"Player.yaml", R"(
base: /shared/creature/Hunter
components:
  - RigidBody: {isKinematic: true}
  - Hunter: {attack: {tentaclesRoot: TentaclesRoot, originalTentaclesRoot: TentaclesHome, tentaclePrefab: /shared/creature/Tentacle}}
with: {Model: {children: [{base: /shared/creature/Body}]}})"},
                            {"Snack.yaml", R"(
layer: Enemy
components: [Snack, SphereCollider: {radius: 0.3}, RigidBody: {isKinematic: true}, MeshRenderer: {mesh: {sphere: 0.6, on: 0, color: "#ff8a34"}}])"},
                            {"Wall.yaml", R"(
{layer: Obstacle, position: [0, 0, 2], components: [BoxCollider: {size: [2, 4, 0.5]}]})"},
                            {"Barbed.yaml", "base: /shared/creature/Tentacle"},
                            {"Arm.yaml", R"(
base: /shared/creature/Leg
components: [TentacleData: {tailAnimator: ., meshRenderer: ., allowAnimateTail: true, hideCurve: [[0, 1], [1, 0]], showCurve: [[0, 0], [1, 1]], showTime: 0.2}])"},
                            {"Timers.yaml", R"(
components: [TimersUpdater: {_moveTimer: Move, _attackTimer: Attack, _currentDamageSessionTime: Hold}]
children: [{name: Move, components: [Text]}, {name: Attack, components: [Text]}, {name: Hold, components: [Text]}])"},
                            {"Empty.yaml", "{scene: Empty, objects: []}"}}}};
    Node& player = app.Spawn("Player");
    PlayerAttack& attack = player.GetComponent<Hunter>()->attack;
    // The wide detector on the player itself, which Arm gives a reach of 10; the Mouth node has
    // another of its own.
    PlayerTargetsDetector& detector = *player.GetComponent<PlayerTargetsDetector>();
    TestStats stats;
    std::shared_ptr<PlayerStore> store = MakeSaved<PlayerStore>(stats.comparer);
    float exp = 0;

    // Members are destroyed in reverse order, so the store and the stats would go before the app.
    // Quitting here ends the scene while they still exist.
    void TearDown() override { app.Quit(); }
};

TEST_F(AttackTest, ShootsHoldsAndPullsInOnTime) {
    Arm(1);
    app.Spawn("Timers");
    Snack& snack = Drop({0, 0, 5}, 45);
    // Speeds up the pull, so that the last phase is as short as the 0.3 seconds expected below.
    snack.pullMult = 8;
    // Waits for the shot to begin, so that the 0.25 seconds of flight are counted from there and
    // not from the drop.
    SecondsUntil([&] { return !AllReady(); });
    EXPECT_NEAR(SecondsUntil([&] { return snack.isCaptured; }), 0.25F, 0.03F);
    EXPECT_TRUE(app.Find("RadiusRing").IsActive());
    // 45 health at 20 damage a second lasts 45 / 20 = 2.25 seconds from the moment of capture.
    EXPECT_NEAR(SecondsUntil([&] { return !snack.IsAlive(); }), 2.25F, 0.03F);
    EXPECT_THAT(attack.Tentacles()[0]->Position(), test::IsNear(snack.HookablePosition(), 0.3F));
    EXPECT_NEAR(SecondsUntil([&] { return snack.IsInPool(); }), 0.3F, 0.04F);
    EXPECT_EQ(exp, 1);

    app.RunSeconds(0.6F);
    EXPECT_FALSE(app.Find("RadiusRing").IsActive());
    EXPECT_EQ(app.Get<ui::Text>("Attack").GetText(), "ATTACK = 00:02");
    EXPECT_EQ(app.Get<ui::Text>("Move").GetText(), "MOVE = 00:01");
}

TEST_F(AttackTest, ADamagedTentacleCountBuildsNoMoreThanAnyPlayCouldEarn) {
    Arm(3);
    EXPECT_EQ(attack.Tentacles().size(), 3U);
    stats.Set(TentaclesCount, 100000);
    // The stat may hold any number, but the list stops at 64 instead of growing to 100000.
    EXPECT_EQ(attack.Tentacles().size(), 64U);
}

TEST_F(AttackTest, TheNearestTargetsGetTheWholeTentaclesUpToTheirShare) {
    // Four tentacles are built for 3.5, but only the three whole ones take a target here: two go
    // to the near snack, its full share, and one is left for the far snack.
    Arm(3.5F, 2);
    Snack& far = Drop({0, 0, 8});
    Snack& near = Drop({3, 0, 0});
    // The snack is also within the detector's reach, so entering it by hand must not win it more
    // than its share.
    detector.AddTarget(near);
    app.RunSeconds(1);
    EXPECT_EQ(attack.Tentacles().size(), 4);
    EXPECT_EQ(near.FocusedTentacles(), 2);
    EXPECT_EQ(far.FocusedTentacles(), 1);
    // Holding on to targets is the steady state of play, so 30 frames of it must not touch the
    // heap.
    EXPECT_EQ(test::AllocationsIn([&] { app.RunFrames(30); }), 0);
}

TEST_F(AttackTest, OnlyTheOwnTierIsHookedWhereThereAreTiers) {
    Arm(3);
    StageOne stage;
    Oxa::ServicesStorage::Register<IStageIndexSource>(&stage);
    Snack& lower = Drop({2, 0, 0});
    Snack& equal = Drop({3, 0, 0});
    Snack& higher = Drop({4, 0, 0});
    // Against stage 1 the range 0 to 0 lies below, 0 to 3 contains it, and 2 to 3 lies above.
    lower.tier.levelRange = {0, 0};
    equal.tier.levelRange = {0, 3};
    higher.tier.levelRange = {2, 3};
    EXPECT_TRUE(lower.tier < ObjectTier(1) && equal.tier <= ObjectTier(1) && higher.tier > ObjectTier(1));
    app.RunSeconds(0.2F);
    EXPECT_EQ(equal.FocusedTentacles(), 1);
    EXPECT_EQ(lower.FocusedTentacles() + higher.FocusedTentacles(), 0);

    // With no stage source registered the tier bars nobody, and the two idle tentacles take the
    // lower and the higher snack. It also drops the pointer to the local stage before that goes
    // out of scope.
    Oxa::ServicesStorage::Reset();
    app.RunSeconds(0.2F);
    EXPECT_EQ(lower.FocusedTentacles() + higher.FocusedTentacles(), 2);
    EXPECT_EQ(app.Logged("edit mode"), 0);
}

TEST_F(AttackTest, AWallOrAClosedJoystickHoldsTheAttackBack) {
    ui::Joystick& joystick = app.AddJoystick();
    Arm(1, 1, &joystick);
    Node& wall = app.Spawn("Wall");
    Drop({0, 0, 5});
    // Gives the attack 0.2 seconds to send a tentacle out.
    const auto attacks = [&] { return app.RunUntil([&] { return !AllReady(); }, 0.2F); };
    EXPECT_FALSE(attacks());
    // Each hindrance is removed before the next one is set, so every refusal has a single cause.
    // The attack at the end shows that the snack was within reach all along.
    wall.SetActive(false);
    attack.SetCanInitiateAttack(false);
    EXPECT_FALSE(attacks());
    attack.SetCanInitiateAttack(true);
    joystick.GetNode().SetActive(false);
    EXPECT_FALSE(attacks());
    joystick.GetNode().SetActive(true);
    EXPECT_TRUE(attacks());
}

TEST_F(AttackTest, TheCargoCountsWhatIsHeldAndComplainsOnlyOfAFirstTarget) {
    Arm(2);
    int complaints = 0;
    store->OnNoSpace.Add([&] { ++complaints; });
    // Fills the store to its capacity of 100. Two targets wait over many steps, yet only one
    // complaint may come.
    store->AddStoredSize(100);
    Snack& first = Drop({3, 0, 0});
    Snack& second = Drop({4, 0, 0});
    app.RunSeconds(0.2F);
    EXPECT_EQ(complaints, 1);
    // Leaves room for one snack. The first one held already counts as 99 + 1 = 100, so the idle
    // second tentacle must not take another.
    store->SetCurrStoreSize(99);
    app.RunSeconds(0.2F);
    EXPECT_EQ(first.FocusedTentacles(), 1);
    EXPECT_EQ(second.FocusedTentacles(), 0);
}

TEST_F(AttackTest, ATargetThatGetsAwayCostsHalfASecond) {
    Arm(1);
    Snack& snack = Drop({0, 0, 0.5F});
    app.RunSeconds(0.2F);
    snack.SetPosition({0, 0, 5});
    app.RunSeconds(0.2F);
    EXPECT_EQ(snack.escapes, 0) << "it has only left the mouth";

    // At 5 the snack was out of the mouth but within the reach of 10; at 11 it is out of both, and
    // only now does it escape.
    snack.SetPosition({0, 0, 11});
    SecondsUntil([&] { return snack.escapes == 1; });
    EXPECT_EQ(snack.FocusedTentacles(), 0);
    EXPECT_NEAR(SecondsUntil([&] { return AllReady(); }), 0.5F, 0.04F);
}

TEST_F(AttackTest, ACancelFreesTheLivingButNotTheEaten) {
    Arm(2);
    Snack& tough = Drop({0, 0, 5});
    Snack& soft = Drop({5, 0, 0}, 1);
    // By now the soft snack is dead and on its way in, while the tough one is still alive and
    // held.
    RunUntilPulled(soft);
    attack.CancelActiveAttacks();
    EXPECT_EQ(tough.escapes, 1);
    app.RunSeconds(0.2F);
    EXPECT_EQ(exp, 1);
}

TEST_F(AttackTest, ATargetIsEatenOnceHoweverManyHoldIt) {
    for (const bool oneIsStillShooting : {false, true}) {
        // Armed in the first pass only, so both passes use the same attack and the same reward
        // listener.
        if (!oneIsStillShooting) Arm(3, 3);
        // In the second pass two tentacles hold the snack, and the third is allowed only three
        // frames before it dies, so it is still in flight at that moment.
        stats.Set(MaxTentaclesPerTarget, oneIsStillShooting ? 2 : 3);
        Snack& snack = Drop({0, 0, 9});
        snack.eats = 0;
        exp = 0;
        app.RunSeconds(0.6F);
        stats.Set(MaxTentaclesPerTarget, 3);
        app.RunFrames(3);
        ASSERT_EQ(snack.FocusedTentacles(), 3);

        snack.TakeDamage(1000);
        SecondsUntil([&] { return snack.IsInPool(); });
        // The pool hands back the same object, now out of reach at 50. A tentacle that still clung
        // to the old life would eat or free the new one, and the counts below would show it.
        ASSERT_EQ(&Drop({0, 0, 50}), &snack);
        app.RunSeconds(1);
        EXPECT_EQ(snack.eats, 1);
        EXPECT_EQ(snack.escapes, 0);
        EXPECT_EQ(exp, 1);
        EXPECT_TRUE(AllReady());
        snack.ReturnToPool();
    }
}

TEST_F(AttackTest, ATargetsNextLifeIsAStrangerToDetectorsAndTentacles) {
    Arm(2);
    auto& mouth = app.Get<PlayerTargetsDetector>("Mouth");
    Snack& held = Drop({0, 0, 0.6F});
    Snack& pulled = Drop({6, 0, 0}, 1);
    RunUntilPulled(pulled);
    ASSERT_TRUE(mouth.HasTarget(&held));

    // Each snack is returned and dropped again at once, so that the pool gives back that very
    // object.
    for (Snack* snack : {&held, &pulled}) {
        snack->ReturnToPool();
        ASSERT_EQ(&Drop({0, 0, 50}), snack);
    }
    app.RunSeconds(1);
    EXPECT_TRUE(mouth.Targets().empty());
    EXPECT_TRUE(detector.Targets().empty());
    // The new life was never hooked, so the tentacles have to let go without a release of either
    // kind, and a pull left over must not go on shrinking it.
    EXPECT_EQ(held.escapes + held.eats + pulled.escapes + pulled.eats, 0);
    EXPECT_EQ(pulled.LocalScale(), Vec3(1));
    EXPECT_TRUE(AllReady());
}

TEST_F(AttackTest, PartsGoBeforeTheirOwner) {
    Arm(1);
    Snack& whole = Drop({0, 0, 5}, 1);
    Snack& part = Drop({1, 0, 5}, 1);
    // Keeps the detector from finding the part by itself, so it can be reached only through
    // GetPart of the whole.
    part.GetComponent<Collider>()->SetEnabled(false);
    whole.part = &part;
    part.whole = &whole;
    SecondsUntil([&] { return part.eats == 1; });
    // The whole has 1 health too and would have died within 0.05 seconds of damage, so all of it
    // went to the part.
    EXPECT_TRUE(whole.IsAlive());
    SecondsUntil([&] { return whole.eats == 1; });
}

TEST_F(AttackTest, ANewSkinFinishesAPullAndFreesTheRest) {
    Arm(2);
    Snack& tough = Drop({0, 0, 5});
    RunUntilPulled(Drop({5, 0, 0}, 1));
    attack.SetTentacleSkin(Content::Find<Node>("Barbed")->GetComponent<PlayerTentacle>());
    // No frame has run since the change of skin: the pull is finished and its reward paid within
    // the call.
    EXPECT_EQ(exp, 1);
    EXPECT_EQ(tough.FocusedTentacles(), 0);
    ASSERT_EQ(attack.Tentacles().size(), 2);
    EXPECT_THAT(attack.Tentacles()[0]->Name(), testing::StartsWith("Barbed"));
    SecondsUntil([&] { return tough.FocusedTentacles() == 1; });
}

TEST_F(AttackTest, ASkinsArmsShrinkWhileTheirTentaclesAreOut) {
    Arm(0);
    auto* used = app.Spawn("Arm").GetComponent<TentacleData>();
    auto* spare = app.Spawn("Arm").GetComponent<TentacleData>();
    used->Init();
    attack.SetViewTentacles({used, spare});
    // With one tentacle for two arms, the arm beyond the count is not drawn.
    stats.Set(TentaclesCount, 1);
    EXPECT_TRUE(used->GetComponent<Renderer>()->IsEnabled());
    EXPECT_FALSE(spare->GetComponent<Renderer>()->IsEnabled());

    Drop({0, 0, 5}, 10);
    app.RunSeconds(0.5F);
    // The 10 health lasts half a second after the shot lands, so the tentacle is still out and its
    // arm has shrunk to nothing. A second later the tentacle is home and the arm has its full
    // length again.
    EXPECT_EQ(used->GetComponent<TailChain>()->LengthMultiplier(), 0);
    app.RunSeconds(1);
    EXPECT_EQ(used->GetComponent<TailChain>()->LengthMultiplier(), 1);
}

TEST_F(AttackTest, TheSceneMayEndInMidPull) {
    Arm(2);
    Drop({0, 0, 5});
    RunUntilPulled(Drop({5, 0, 0}, 1));
    // The player goes while a snack hangs under it and another is held. The frames that follow
    // give late clean-up the chance to complain.
    app.LoadScene("Empty");
    app.RunFrames(5);
    EXPECT_EQ(app.Logged("[warning]") + app.Logged("[error]"), 0);
}

}  // namespace
}  // namespace Tarvenhold
