#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/types.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/folders.h"

namespace test {

/// The real engine with no display, on a simulated clock of 60 frames a second, with its log kept for checking.
/// The test fails when an `[exception]` line is left at the end: take the expected ones with `TakeLog`.
class TestApp {
public:
    struct Setup {
        /// Each layer's function, and one for the test's own classes.
        std::vector<std::function<void(engine::TypeRegistry&)>> types;
        /// YAML by path: `{"Ant.yaml", "components: [Health]"}`.
        std::map<std::string, std::string> files;
        /// `ContentFolder()` for the game's own content, which needs `app::RegisterGameTypes`.
        std::filesystem::path contentFolder;
        /// A fresh one when empty; give the same one twice to test a restart.
        std::filesystem::path dataFolder;
        std::uint64_t seed = 0;
        bool debugConsole = false;
    };

    TestApp() : TestApp(Setup()) {}
    explicit TestApp(const Setup& setup);
    ~TestApp();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Asks for the scene and runs the frame that loads it.
    void LoadScene(std::string_view name);
    /// Drags a finger from the middle of the screen, as on the joystick, and runs a frame; zero lets go.
    void Steer(engine::Vec2 direction);
    /// Ends the run early, as closing the window does; the log can still be read.
    void Quit() { application.reset(); }
    engine::Application& GetApplication() { return *application; }

    /// These three throw when there is no such thing.
    engine::Node& Spawn(std::string_view templateId);
    engine::Node& Find(std::string_view name);
    template <class T>
    T& Get(std::string_view name) {
        return *engine::Handle(Find(name).GetComponent<T>());
    }

    /// The lines so far, as printed: "[warning] text".
    const std::vector<std::string>& Log() const { return log; }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    /// How many lines contain the text.
    int Logged(std::string_view text) const;

private:
    TemporaryFolder temporary;
    std::vector<std::string> log;
    std::unique_ptr<engine::Application> application;
};

/// For `Setup::types`: registers the test's own classes.
template <class... Classes>
void TypesOf(engine::TypeRegistry& types) {
    (types.Add<Classes>(), ...);
}

/// `EXPECT_THAT(node.Position(), IsNear(Vec3(1, 0, 0)))`
testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance = 1e-3F);

}  // namespace test

namespace glm {
void PrintTo(const vec3& value, std::ostream* out);
}
