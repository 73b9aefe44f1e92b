/*
 * Exercises the component pools, the effect pool and the plain object pool by taking, returning,
 * reusing and destroying items. The fixture builds an application whose content files serve as
 * templates, and the tests draw copies of them through the shared pool instances. Ant records its
 * hook calls as letters, so the order of a pool's steps can be read back as text. Handles reveal
 * whether an item survived a destroy or a scene load, and the tests run frames before checking
 * that something is gone.
 */
#include "engine/render/particle_system.h"
#include "toolkit/pool/classic_pool.h"
#include "toolkit/pool/poolable_component.h"
#include "toolkit/pool/pools_master.h"
#include "toolkit/pool/raw_fx_pool.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

// Upper-case letters stand for the engine's enable and disable hooks, lower-case ones for the
// hooks that the pool adds.
struct Ant : PoolableComponent<Ant> {
    void OnEnable() override { calls += "E"; }
    void OnDisable() override { calls += "D"; }
    void OnCreated() override { calls += "c"; }
    void OnActivated() override { calls += "a"; }
    void OnDeactivated() override { calls += "d"; }
    std::string calls;
};

struct Spark : PoolableComponent<Spark> {};

// Reaches for the registry while its own scene or the whole application is being torn down, a
// moment when asking for an instance could create a new one.
struct Sweeper : Component {
    void OnDestroy() override { PoolsMaster::Instance().ReturnAllToPool(); }
};

class PoolTest : public testing::Test {
protected:
    static ItemsPool<Ant>& Ants() { return ItemsPool<Ant>::Instance(); }
    static ParticleSystem* Effect(std::string_view id) { return TemplateOf<ParticleSystem>(id); }

    TestApp app = ToolkitApp<Ant, Spark, Sweeper>({
        {"Red.yaml", "components: [Ant]"},
        {"Asleep.yaml", "{active: false, components: [Ant]}"},
        {"Puff.yaml", "components: [ParticleSystem: {duration: 0.1, burst: 1, lifetime: 0.1}]"},
        {"Manual.yaml", "components: [ParticleSystem: {playOnEnable: false}]"},
        {"Spark.yaml", "components: [ParticleSystem, Spark]"},
        {"Pools.yaml", R"(components: [PoolsMaster: {prefabs: [{prefab: /Red, count: 3}, {prefab: /Puff, count: 2},
                                                               {count: 4}, {prefab: /Spark, count: 0}]}])"},
        {"field.yaml", "{scene: Field, objects: [{name: Sweeper, components: [Sweeper]}]}"},
    });
    // Must stay declared after app, because members are initialised in order and the lookup needs
    // the content files loaded.
    Ant* red = TemplateOf<Ant>("Red");
    Ant* asleep = TemplateOf<Ant>("Asleep");
};

TEST_F(PoolTest, HooksComeInOrderAndEachTemplateReusesItsOwnInstances) {
    const Handle<Ant> ant = Ants().GetItem(red);
    // The copy of an active template is enabled at birth (E) and created (c), then switched off
    // and on again (DE) before it is activated (a). The exchange also empties the string for the
    // next check.
    EXPECT_EQ(std::exchange(ant->calls, {}), "EcDEa");
    EXPECT_EQ(ant->PrefabID(), red->InstanceId());
    ant->OnReturnedToPool = [&] { ant->calls += "!"; };
    ant->ReturnToPool();
    // Returning an item twice must be harmless. The two calls together leave D!dd, so the item is
    // disabled once and the callback runs once, though OnDeactivated comes twice.
    ant->ReturnToPool();
    EXPECT_EQ(ant->Transform()->Parent(), PoolsMaster::Instance().SpawnTransform());

    // A copy of an inactive template is not enabled at birth, so the leading E and the D are
    // missing. It also shows that the resting copy of Red is not handed out for another template.
    EXPECT_EQ(Ants().GetItem(asleep)->calls, "cEa");
    EXPECT_EQ(Ants().GetItem(red), ant);
    EXPECT_EQ(ant->calls, "D!ddEa");
    // Had the double return stored the item twice, this second request would hand out the same ant
    // while it is still in use.
    EXPECT_NE(Ants().GetItem(red), ant);
}

TEST_F(PoolTest, PlacesAnItemInTheWorldOrRelativeToItsParent) {
    Node* parent = Node::Create("Hill");
    parent->SetPosition({10, 0, 0});
    const Vec3 at(1, 2, 3);
    EXPECT_THAT(Ants().GetItem(red, at, {}, parent, true)->GetNode().Position(), IsNear(at));
    // With the last argument false the position is relative to the parent: 10 + 1 gives x = 11.
    // With true, as above, it is a world position whatever the parent.
    EXPECT_THAT(Ants().GetItem(red, at, {}, parent, false)->GetNode().Position(), IsNear({11, 2, 3}));
    Ants().ReturnAllToPool();
    // No template is named here, so the pool picks from those it already knows. The reused item
    // must lose the parent and placement of its earlier use.
    const Node& reused = Ants().GetItem(at, {})->GetNode();
    EXPECT_THAT(reused.Position(), IsNear(at));
    EXPECT_EQ(reused.Parent(), nullptr);
}

TEST_F(PoolTest, MisuseWarnsAndGivesNothing) {
    // Creates the pool first, so that whatever its creation logs is dropped by TakeLog and the
    // list below holds just the misuse warnings.
    Ants();
    app.TakeLog();
    EXPECT_FALSE(Ants().GetItem(Vec3(), Quat()));
    EXPECT_FALSE(Ants().GetItem(nullptr));
    Ants().PreCreateItems(nullptr, 1);
    // This lookup succeeds and logs nothing, although no item has been taken from the template
    // yet.
    EXPECT_EQ(Ants().GetPrefabRefByID(red->PrefabID()), red);
    EXPECT_FALSE(Ants().GetItem(5, Vec3(), Quat()));
    EXPECT_FALSE(Ants().GetItem(*TemplateOf<Spark>("Spark"), Vec3(), Quat()));
    EXPECT_FALSE(Ants().GetPrefabRefByID(-3));
    EXPECT_FALSE(Ants().GetPrefabRefByID(3));
    // The pool is already in the registry without the test having put it there, so a second
    // registration only earns a warning.
    PoolsMaster::Instance().RegisterPool(Ants());
    EXPECT_THAT(
        app.Log(),
        ElementsAre("[warning] Can't create instante of Ant, because pool dont have prefabs with Ant class type.",
                    "[warning] Pool Oxa.Ant can't instantiate prefab from null object reference.",
                    "[warning] Pool - You can't PreCreateItems of null object",
                    "[warning] Can't create instante of Ant, with 5 index, because inner list count less or higher  "
                    "then 5.",
                    "[warning] Can't cteate Oxa.Spark in Oxa.Ant pool.", "[warning] Prefab ID can't be less than zero.",
                    "[warning] Prefab by 3ID not founded in ItemsPool<Ant>",
                    "[warning] Pool Oxa.Ant already registered in PoolsMaster."));
}

TEST_F(PoolTest, ADestroyedRestingItemDoesNotStopReuse) {
    const Handle<Ant> first = Ants().GetItem(red), second = Ants().GetItem(red);
    Ants().ReturnAllToPool();
    // Destroys an item while it rests in the pool. The next request has to pass over the dead
    // entry and give the surviving one.
    first->GetNode().Destroy();
    app.RunFrames();
    EXPECT_EQ(Ants().GetItem(red), second);
}

TEST_F(PoolTest, DestroysStrangersAndOnRequestItsOwn) {
    const Handle<Ant> stranger = Instantiate(*red), own = Ants().GetItem(red), other = Ants().GetItem(asleep);
    // This copy was made without the pool, which therefore has no place for it and destroys it on
    // return.
    stranger->ReturnToPool();
    Ants().DestroyByPrefabRef(red);
    app.RunFrames();
    EXPECT_FALSE(stranger || own);
    // Destroying by template also takes items in use, but leaves those of other templates alone,
    // so the ant from Asleep is still counted.
    EXPECT_EQ(Ants().GetDebugInfo().active, 1);
    Ants().DestroyAll();
    app.RunFrames();
    EXPECT_FALSE(other);
}

TEST_F(PoolTest, RestingItemsOutliveTheSceneAndTeardownMayReturnTheRest) {
    app.LoadScene("Field");
    const Handle<Ant> lost = Ants().GetItem(red), kept = Ants().GetItem(red);
    kept->ReturnToPool();
    // Loading a scene destroys the item still in use along with the old scene, while the returned
    // one survives and is reused.
    app.LoadScene("Field");
    EXPECT_FALSE(lost);
    EXPECT_EQ(Ants().GetItem(red), kept);
    app.Quit();
    // The Sweeper calls the registry during both the reload and the quit. A single creation
    // message in the whole run proves that teardown did not bring up another one.
    EXPECT_EQ(app.Logged("created."), 1);
}

TEST_F(PoolTest, TheRegistryFillsThePoolsOfItsList) {
    // The list also holds an entry without a template and one with a count of zero. Both must pass
    // silently, hence the empty log.
    app.Spawn("Pools");
    EXPECT_EQ(Ants().GetDebugInfo().inactive, 3);
    EXPECT_EQ(RawFXPool::Instance().GetDebugInfo().inactive, 2);
    EXPECT_THAT(app.Log(), ElementsAre());
}

TEST_F(PoolTest, AWarmPoolAllocatesNothing) {
    const auto round = [&] {
        // Clearing the string on each take keeps the recorded letters from growing from round to
        // round and allocating by themselves.
        for (int i = 0; i < 20; ++i) Ants().GetItem(red)->calls.clear();
        RawFXPool::Instance().SpawnParticle(Effect("Puff"), {}, {});
        app.RunFrames();
        PoolsMaster::Instance().ReturnAllToPool();
        app.RunFrames();
    };
    // Unmeasured rounds come first to create the items and let the containers reach their size.
    // The measured round must then live on reuse alone.
    round();
    round();
    EXPECT_EQ(AllocationsIn(round), 0);
}

TEST_F(PoolTest, EffectsStartAndAreTakenBackAFewEachFrame) {
    RawFXPool& effects = RawFXPool::Instance();
    EXPECT_FALSE(effects.UniversalSpawnParticle(nullptr, {}));
    std::vector<Handle<Node>> puffs;
    for (int i = 0; i < 25; ++i) puffs.push_back(effects.SpawnParticle(Effect("Puff"), {}, {}));
    const auto active = [&] { return std::ranges::count_if(puffs, [](auto puff) { return puff->IsActive(); }); };
    ASSERT_TRUE(app.RunUntil([&] { return active() < 25; }));
    // The wait ends at the first frame in which an effect is taken back. At least 15 of 25 still
    // being active means that at most ten were collected by then, which spreads the cost over
    // several frames.
    EXPECT_GE(active(), 15);
    app.RunFrames(4);
    EXPECT_EQ(active(), 0);

    EXPECT_EQ(effects.SpawnParticle(Effect("Puff"), {1, 0, 0}, {}), puffs.front());
    EXPECT_THAT(puffs.front()->Position(), IsNear({1, 0, 0}));
    // The template does not play when enabled, so the pool itself has to start the effect.
    EXPECT_TRUE(effects.SpawnParticle(Effect("Manual"), {}, {})->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(PoolTest, APooledEffectComesFromItsOwnPoolEvenBeforeThereIsARegistry) {
    // Spark carries a poolable component, so the request is passed on to the pool of that type,
    // where the item is counted as active.
    const Handle<Node> spark = RawFXPool::Instance().UniversalSpawnParticle(Effect("Spark"), {});
    app.RunFrames();
    EXPECT_TRUE(spark && PoolsMaster::HasInstance());
    EXPECT_EQ(ItemsPool<Spark>::Instance().GetDebugInfo().active, 1);
}

TEST_F(PoolTest, PlainObjectsComeBackNewestFirstAndUnchanged) {
    ClassicPool<int>::PreCreateObject(1);
    ClassicPool<int>::ReturnObject(std::make_unique<int>(5));
    ClassicPool<int>::ReturnObject(nullptr);
    // The returned 5 comes first, then the prepared 0, then a newly made 0. The null return must
    // not have been stored, or one of these reads would dereference it.
    for (const int expected : {5, 0, 0}) EXPECT_EQ(*ClassicPool<int>::GetItem(), expected);
}

}  // namespace
}  // namespace Oxa
