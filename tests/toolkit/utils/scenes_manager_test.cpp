/*
 * Drives a ScenesManager through loading, replacing and unloading three one-object scenes.
 * Requests take effect over later frames, so each test issues calls and then asks Loaded(), which
 * advances the app before reporting. Its string puts the manager's own view (digits) beside the
 * objects really present (letters), so a disagreement between the two shows up as a mismatch.
 */
#include "toolkit/utils/scenes_manager.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

class ScenesManagerTest : public testing::Test {
protected:
    void SetUp() override { app.RunFrames(2); }
    /// The scenes that the manager counts as loaded, and those whose objects are there.
    std::string Loaded() {
        // Not a pure query: pending loads and unloads are given these frames to finish, and a load
        // chained from a callback must fit in them as well.
        app.RunFrames(3);
        std::string loaded;
        for (int i = 0; i < 3; ++i) loaded += manager.IsSceneLoaded(i) ? std::to_string(i) : "";
        for (const char* name : {"a", "b", "c"}) loaded += Scenes::FindNode(name) ? name : "";
        return loaded;
    }

    TestApp app = ToolkitApp({{"Manager.yaml", "components: [ScenesManager: {scenes: [A, B, C]}]"},
                              {"a.yaml", "{scene: A, objects: [{name: a}]}"},
                              {"b.yaml", "{scene: B, objects: [{name: b}]}"},
                              {"c.yaml", "{scene: C, objects: [{name: c}]}"}});
    // Declared after app because its initialiser spawns from it; swapping the two would use app
    // before it is constructed.
    ScenesManager& manager = *app.Spawn("Manager").GetComponent<ScenesManager>();
};

TEST_F(ScenesManagerTest, AddsReplacesAndUnloads) {
    int callbacks = 0;
    const Action count = [&] { ++callbacks; };
    EXPECT_EQ(Loaded(), "0a");
    // The second load starts from the first one's completion callback, since a load requested
    // while another is running is refused.
    manager.LoadScene(1, LoadSceneMode::Additive, [&] { manager.LoadScene(2, LoadSceneMode::Additive, count); });
    EXPECT_EQ(Loaded(), "012abc");
    manager.UnloadScene(2, count);
    manager.UnloadScene(0, count);
    EXPECT_EQ(Loaded(), "1b");
    manager.LoadScene(2, LoadSceneMode::Single, count);
    EXPECT_EQ(Loaded(), "2c");
    // Four counted completions: the chained load of 2, the two unloads and the single load. The
    // outer callback of scene 1 does not count itself.
    EXPECT_EQ(callbacks, 4);
}

TEST_F(ScenesManagerTest, RefusesASecondLoadAndAnUnloadOfWhatItHasNotLoaded) {
    EXPECT_FALSE(manager.LoadScene(3, LoadSceneMode::Single));
    EXPECT_TRUE(manager.LoadScene(1, LoadSceneMode::Single));
    // No frame has run since the load of 1 was accepted, so it is still in progress and this
    // request is turned down.
    EXPECT_FALSE(manager.LoadScene(2, LoadSceneMode::Single));
    // A refused unload must not call its callback, so being called at all fails the test.
    manager.UnloadScene(2, [] { ADD_FAILURE(); });
    EXPECT_EQ(Loaded(), "1b");
    EXPECT_THAT(app.Log(), testing::ElementsAre("[error] There is no scene number 3",
                                                "[warning] Attempts to start load scene before current scene loaded.",
                                                "[warning] Cannot unload 2, because scene not loaded."));
}

}  // namespace
}  // namespace Oxa
