/*
 * Holds two dependency containers behind one static that is built on first use: the project's,
 * filled once, and the scene's, filled again whenever Scenes::Preparing fires. A routine on the
 * RoutineRunner ticks both, the project's first.
 */
#include "services/startup/installers.h"

#include <optional>

#include "engine/scene/scenes.h"
#include "services/analytics/analytics_service.h"
#include "services/session/progression_tracker.h"
#include "services/startup/routine_runner.h"

namespace Vinteral {

using namespace engine;

namespace {

class Containers : public Tracked {
public:
    Containers() {
        // Goes before InstallScene, because the scene's bindings resolve AnalyticsService through
        // the parent.
        VinteralProjectInstaller::InstallBindings(project);
        InstallScene();
        Scenes::Preparing().Add(this, [this](const Node&) { InstallScene(); });
        project.Resolve<RoutineRunner>()->RunRoutine(TickEveryFrame());
    }

    Container project;
    std::optional<Container> scene;

private:
    // The emplace destroys the old container before it builds the next one in the same storage.
    void InstallScene() { VinteralSceneInstaller::InstallBindings(scene.emplace(&project)); }

    Routine TickEveryFrame() {
        for (;;) {
            co_await NextFrame();
            project.Tick();
            // Engaged by now, since the constructor installs a scene before it starts this
            // routine.
            scene->Tick();
        }
    }
};

}  // namespace

void VinteralProjectInstaller::InstallBindings(Container& container) {
    // The instance, and not the new component: a runner that was there before has destroyed it.
    Node::Create("RoutineRunner")->AddComponent<RoutineRunner>();
    container.BindInstance(*RoutineRunner::Instance());
    container.Bind<AnalyticsService>(container.ResolveAll<AnalyticsProvider>());
}

void VinteralSceneInstaller::InstallBindings(Container& container) {
    container.Bind<ProgressionTracker>(container.Resolve<AnalyticsService>());
}

Container& ProjectContainer() {
    return Static<Containers>().project;
}

Container& SceneContainer() {
    return *Static<Containers>().scene;
}

}  // namespace Vinteral
