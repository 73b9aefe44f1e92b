/*
 * Starts, steps and ends the engine, and holds the state behind the App functions. The constructor
 * registers types and loads content, RunFrame takes the world through one frame in a fixed order,
 * and the destructor tears it all down. The platform's focus and pause changes are queued as
 * notices and delivered early in the next frame.
 */
#include "engine/scene/application.h"

#include <array>

#include "engine/content/types.h"
#include "engine/core/statics.h"
#include "engine/debug/debug_console.h"
#include "engine/math/random.h"
#include "engine/scene/app.h"
#include "engine/scene/clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/types.h"

namespace engine {
namespace {

struct State {
    struct Notice {
        bool isFocus;
        bool value;
    };

    std::filesystem::path dataFolder;
    bool debugConsole = false;
    bool online = true;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = 60;
    // Starts with one notice, so the first frame reports that the application has focus.
    std::vector<Notice> notices{{.isFocus = true, .value = true}};
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quit;
    // Indexed by the stage's value, so End has to remain the last stage.
    std::array<Event<>, static_cast<int>(FrameStage::End) + 1> stages;
};

void Run(FrameStage stage) {
    OnFrame(stage).RaiseGuarded();
}

void DeliverNotices(World& world) {
    State& state = Static<State>();
    // The queue is emptied before delivery, so a notice added by a listener waits for the next
    // frame and cannot disturb this loop.
    for (const auto [isFocus, value] : std::exchange(state.notices, {})) {
        isFocus ? world.NotifyFocus(value) : world.NotifyPause(value);
        (isFocus ? state.focusChanged : state.pauseChanged).RaiseGuarded(value);
    }
}

void RunFixedSteps(World& world, Clock& clock) {
    // A frame may hold no step or several, as the clock decides. Starts run after each step, ahead
    // of the next one and of the frame's updates.
    while (clock.BeginFixedStep()) {
        world.fixedUpdates.Run();
        Run(FrameStage::Physics);
        world.routines.Resume(Wait::Kind::FixedStep);
        clock.EndFixedStep();
        world.RunStarts();
    }
}

}  // namespace

Application::Application(const Settings& settings) {
    State& state = Static<State>();
    state.dataFolder = settings.dataFolder;
    state.debugConsole = settings.debugConsole;
    Random() = RandomGenerator(settings.seed);
    try {
        // Types come before content, and the engine's own before the game's.
        RegisterEngineTypes(Types());
        if (settings.registerTypes) settings.registerTypes(Types());
        Content::Load(settings.content);
        DebugConsole::Start();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the statics are destroyed
        // here.
        DestroyStatics();
        throw;
    }
}

Application::~Application() {
    State& state = Static<State>();
    World& world = Static<World>();
    // Set before anyone is told, so that quit callbacks already see IsQuitting as true.
    state.quitting = true;
    world.NotifyQuit();
    state.quit.RaiseGuarded();
    // Components reach for statics when they are disabled, as Silhouette does with RenderWorld, so
    // the world is emptied while the statics still exist.
    world.DestroyEverything();
    DestroyStatics();
}

void Application::RunFrame(float seconds) {
    World& world = Static<World>();
    Clock& clock = Static<Clock>();
    clock.BeginFrame(seconds);

    Run(FrameStage::Input);
    // A scene change happens before notices, starts and updates, so the rest of the frame works on
    // the new scene.
    Scenes::CarryOutLoad();
    DeliverNotices(world);
    world.RunStarts();
    RunFixedSteps(world, clock);

    Run(FrameStage::UiInput);
    world.RunStarts();
    world.updates.Run();
    world.routines.Resume(Wait::Kind::NextFrame);
    Run(FrameStage::Tweens);
    Run(FrameStage::Animation);
    world.RunStarts();
    world.lateUpdates.Run();

    using enum FrameStage;
    // These follow the late updates, so cameras, layout and drawing use what those have moved.
    // Draw comes last, ahead of the end-of-frame routines and the pending destruction.
    for (const FrameStage stage : {LateAnimation, Cameras, UiLayout, Visibility, Audio, Draw}) Run(stage);
    world.routines.Resume(Wait::Kind::EndOfFrame);
    world.DestroyPending();
    Run(End);
}

Event<>& OnFrame(FrameStage stage) {
    return Static<State>().stages[static_cast<int>(stage)];
}

std::string_view App::Version() {
    return VOSSEL_VERSION;
}

const std::filesystem::path& App::DataFolder() {
    return Static<State>().dataFolder;
}

bool App::IsDebugConsoleEnabled() {
    return Static<State>().debugConsole;
}

bool App::IsOnline() {
    return Static<State>().online;
}

bool App::HasFocus() {
    return Static<State>().focused;
}

bool App::IsQuitting() {
    return Static<State>().quitting;
}

int App::TargetFrameRate() {
    return Static<State>().targetFrameRate;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    Static<State>().targetFrameRate = std::max(1, framesPerSecond);
}

void App::RequestQuit() {
    // Only sets a flag. RunFrame does not look at it, so whoever runs the frames has to ask
    // IsQuitRequested.
    Static<State>().quitRequested = true;
}

bool App::IsQuitRequested() {
    return Static<State>().quitRequested;
}

Event<bool>& App::FocusChanged() {
    return Static<State>().focusChanged;
}

Event<bool>& App::PauseChanged() {
    return Static<State>().pauseChanged;
}

Event<>& App::Quitting() {
    return Static<State>().quit;
}

void App::SetFocus(bool focused) {
    State& state = Static<State>();
    // HasFocus changes at once, but listeners hear of it next frame. Repeating the current value
    // adds no notice, while losing and regaining focus between frames adds two, delivered in that
    // order.
    if (std::exchange(state.focused, focused) != focused) state.notices.push_back({.isFocus = true, .value = focused});
}

void App::SetPaused(bool paused) {
    State& state = Static<State>();
    if (std::exchange(state.paused, paused) != paused) state.notices.push_back({.isFocus = false, .value = paused});
}

void App::SetOnline(bool online) {
    Static<State>().online = online;
}

}  // namespace engine
