/*
 * Supplies a component that logs its callbacks, and the helpers to register it and read that log.
 * Callbacks go through Note, those of the frame loop by way of Tick, which keeps them quiet unless
 * a test asks for them. WithProbes builds the setup, and Trace turns the collected lines into one
 * string to compare.
 */
#pragma once

#include "engine/scene/app.h"
#include "support/test_app.h"

namespace engine {

/// Logs each callback as "Name.Callback", and lets a test act inside one.
struct Probe final : Component {
    // Logs first, so a callback that hides its node or throws still appears in the trace. A throw
    // skips the call of during.
    void Note(std::string_view callback) {
        Log::Info("{}.{}", Name(), callback);
        if (callback == hideIn) GetNode().SetActive(false);
        // Using an empty handle throws, which stands in for a mistake in a component.
        if (callback == throwIn) Handle<Node>()->Destroy();
        during(callback);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Tick("Fixed"); }
    void Update() override { Tick("Update"); }
    void LateUpdate() override { Tick("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    int ExecutionOrder() const override { return order; }
    // Without ticks neither the log nor hideIn, throwIn or during sees the update callbacks.
    void Tick(std::string_view callback) {
        if (ticks) Note(callback);
    }

    Delegate<void(std::string_view)> during;
    bool ticks = false;
    // The lower number runs first.
    int order = 0;
    std::string hideIn;
    std::string throwIn;
    ENGINE_FIELDS(Probe, ticks, order, hideIn, throwIn)
};

inline test::TestApp::Setup WithProbes(std::map<std::string, std::string> files) {
    return {{test::TypesOf<Probe>}, std::move(files)};
}

/// The log since the last call, as one line of words.
inline std::string Trace(test::TestApp& app) {
    std::string trace;
    // Cuts each line up to its first space, which drops the level tag. Later lines keep that space
    // as the separator: "[warning] x" and "[error] y" become "x y".
    for (const std::string& line : app.TakeLog()) trace += line.substr(line.find(' ') + (trace.empty() ? 1 : 0));
    return trace;
}

}  // namespace engine
