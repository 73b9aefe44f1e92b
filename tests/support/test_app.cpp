/*
 * Drives a real Application from a test, one simulated frame at a time. The engine moves on when a
 * test asks for it, and the timed, loading and steering calls end up in RunFrames with its fixed
 * step of 1/60 second. Log lines are collected from before the application is built until it is
 * gone, and the destructor then turns leftover exception lines into test failures.
 */
#include "support/test_app.h"

#include <algorithm>

#include "engine/input/input.h"

using namespace engine;

void glm::PrintTo(const vec3& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

namespace test {
namespace {

constexpr float kFramesPerSecond = 60;

MATCHER_P2(IsWithin, tolerance, of, "") {
    return Distance(arg, of) <= tolerance;
}

}  // namespace

TestApp::TestApp(const Setup& setup) {
    engine::Log::SetPrinting(false);
    engine::Log::Written().Add(
        [this](LogLevel level, std::string_view text) { log.push_back(engine::Log::Line(level, text)); });
    application = std::make_unique<Application>(
        Application::Settings{.content = {setup.contentFolder, setup.files},
                              .dataFolder = setup.dataFolder.empty() ? temporary.Path() : setup.dataFolder,
                              .seed = setup.seed,
                              .debugConsole = setup.debugConsole,
                              .registerTypes = [&](TypeRegistry& types) {
                                  for (const auto& add : setup.types) add(types);
                              }});
}

void TestApp::Steer(Vec2 direction) {
    const Vec2 middle{270, 480};
    // Lifts the finger first, so a second call starts a new drag from the middle; a direction of
    // length 1 drags 100 units.
    InputFeed::PointerUp(0, middle);
    if (direction != Vec2(0)) {
        InputFeed::PointerDown(0, middle);
        InputFeed::PointerMove(0, middle + direction * 100.0F);
    }
    RunFrames();
}

TestApp::~TestApp() {
    // Ends the application here, so that exceptions logged during its shutdown are in log before
    // the loop.
    Quit();
    for (const std::string& line : log) {
        if (line.starts_with("[exception]")) ADD_FAILURE() << line;
    }
}

void TestApp::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame(1 / kFramesPerSecond);
}

void TestApp::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last one: 10 seconds
    // allow 600 frames, and a condition that already holds costs none.
    for (int left = RoundToInt(seconds * kFramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void TestApp::LoadScene(std::string_view name) {
    if (!Scenes::Load(name)) throw std::invalid_argument(fmt::format("No scene {}", name));
    RunFrames();
}

Node& TestApp::Spawn(std::string_view templateId) {
    const Node* original = Content::Find<Node>(templateId);
    if (!original) throw std::invalid_argument(fmt::format("No template {}", templateId));
    return *Instantiate(*original);
}

Node& TestApp::Find(std::string_view name) {
    Node* node = Scenes::FindNode(name);
    if (!node) throw std::invalid_argument(fmt::format("No object {}", name));
    return *node;
}

int TestApp::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& line) { return line.find(text) != line.npos; }));
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

}  // namespace test
