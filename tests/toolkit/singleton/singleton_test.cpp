/*
 * Checks the two kinds of singleton: components that are found in a scene or made on first use,
 * and plain classes built on first use. Scene loads, duplicates and destruction are played
 * through, and the log tells how often an instance was made or turned away.
 */
#include "toolkit/singleton/singleton_class.h"
#include "toolkit/singleton/singleton_component.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

struct Radar : SingletonComponent<Radar> {
    void Start() override { Log::Info("{} starts", Name()); }
};

struct Weather : SingletonComponent<Weather> {
    // Opting out ties the instance to its scene, so it goes when the next scene loads.
    bool UseDontDestroyOnLoad() const override { return false; }
};

struct Almanac : SingletonClass<Almanac> {
    // Asks for the instance while that instance is still being built. It must get the object under
    // construction, since starting another one here would recurse without end.
    Almanac* seenWhileConstructing = &Instance();
};

TEST(SingletonComponent, IsMadeOnDemandAndKeptUnlessItOptsOut) {
    TestApp app = ToolkitApp<Radar, Weather>({{"a.yaml", "{scene: A, objects: [{name: Sky, components: [Weather]}]}"},
                                              {"b.yaml", "{scene: B, objects: [{name: Copy, components: [Radar]}]}"}});
    EXPECT_FALSE(Radar::HasInstance());
    const Handle radar = &Radar::Instance();
    app.LoadScene("A");
    // The component placed in the scene is adopted, so no creation message for Weather appears in
    // the log below.
    EXPECT_EQ(Weather::Instance().Name(), "Sky");
    app.LoadScene("B");

    EXPECT_EQ(&Radar::Instance(), radar.Get());
    EXPECT_FALSE(Weather::HasInstance());
    // Scene B brings a second Radar. Its whole object is removed and it does not reach Start,
    // which is why the log has one start message.
    EXPECT_FALSE(Scenes::FindNode("Copy"));
    EXPECT_THAT(app.TakeLog(),
                ElementsAre("[info] Singleton with Radar created.", "[info] Radar starts",
                            "[info] Singleton Oxa.Radar already exist. This gameobject Copy will destroyed."));
}

TEST(SingletonComponent, IgnoresASecondOnItsOwnObjectAndIsReplacedOnceDestroyed) {
    TestApp app;
    const Handle first = &Weather::Instance();
    // Here the duplicate shares its object with the real instance, so destroying the object, as
    // happens to a duplicate elsewhere, would take the first one with it.
    first->GetNode().AddComponent<Weather>();
    app.RunFrames();
    ASSERT_EQ(&Weather::Instance(), first.Get());

    first->GetNode().Destroy();
    app.RunFrames();
    EXPECT_FALSE(Weather::HasInstance());
    // Once the old instance is destroyed, the next request makes a new one, which gives the second
    // creation message.
    Weather::Instance();
    EXPECT_EQ(app.Logged("Singleton with Weather created."), 2);
}

TEST(SingletonClass, TheFirstOneStaysTheInstance) {
    TestApp app;
    Almanac& first = Almanac::Instance();
    EXPECT_EQ(first.seenWhileConstructing, &first);
    { const Almanac second; }
    EXPECT_EQ(&Almanac::Instance(), &first);
    EXPECT_THAT(app.Log(), ElementsAre("[warning] Can't create Oxa.Almanac, because he alreade existed."));
}

}  // namespace
}  // namespace Oxa
