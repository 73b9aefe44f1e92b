#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "toolkit/singleton/singleton_component.h"

namespace Oxa::inline Utils {

enum class LoadSceneMode { Single, Additive };

/// Loads and unloads scenes by their place in its list, one load at a time. It knows only what it has loaded itself.
class ScenesManager final : public SingletonComponent<ScenesManager> {
public:
    /// False, with a log line, while another load is running or when there is no such scene.
    bool LoadScene(int scene, LoadSceneMode mode, engine::Action onLoadedCallback = nullptr);
    /// Unloads may overlap; each removes its own scene.
    void UnloadScene(int scene, engine::Action onUnloadedCallback = nullptr);
    bool IsSceneLoaded(int scene) const { return loadedScenes.contains(scene); }

private:
    void Start() override { LoadScene(onStartLoadSceneIndex, LoadSceneMode::Single); }
    engine::Routine FinishLoad(int scene, LoadSceneMode mode, engine::Action callback);
    engine::Routine FinishUnload(int scene, engine::Action callback);

    engine::RoutineHandle loadRoutine;
    engine::OrderedSet<int> loadedScenes;

    /// The scenes' names, by number.
    std::vector<std::string> scenes;
    int onStartLoadSceneIndex = 0;
    ENGINE_FIELDS(ScenesManager, scenes, onStartLoadSceneIndex)
};

}  // namespace Oxa::inline Utils
