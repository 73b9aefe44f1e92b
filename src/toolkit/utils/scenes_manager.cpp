/*
 * Loads and unloads scenes by their index in `scenes`, one load at a time, and keeps the set of
 * loaded indices. The public calls start the engine's operation, then a routine waits for it,
 * updates the set and runs the callback.
 */
#include "toolkit/utils/scenes_manager.h"

#include "engine/core/log.h"
#include "engine/scene/additive_scenes.h"
#include "engine/scene/scenes.h"

namespace Oxa::inline Utils {

using namespace engine;

namespace {

Routine WaitAsyncOperation() {
    while (Scenes::IsLoading()) co_await NextFrame();
}

}  // namespace

bool ScenesManager::LoadScene(int scene, LoadSceneMode mode, Action onLoadedCallback) {
    // Set from a successful start until FinishLoad clears it, which is what turns a second load
    // away.
    if (loadRoutine) {
        Log::Warning("Attempts to start load scene before current scene loaded.");
        return false;
    }
    if (scene < 0 || scene >= std::ssize(scenes)) {
        Log::Error("There is no scene number {}", scene);
        return false;
    }
    const bool started = mode == LoadSceneMode::Single ? Scenes::Load(scenes[scene]) : Scenes::Add(scenes[scene]);
    if (started) loadRoutine = StartRoutine(FinishLoad(scene, mode, std::move(onLoadedCallback)));
    return started;
}

Routine ScenesManager::FinishLoad(int scene, LoadSceneMode mode, Action callback) {
    co_await WaitAsyncOperation();
    // Cleared before the callback runs, so that the callback can itself call LoadScene.
    loadRoutine = {};
    // A single load replaces what was there, so earlier indices go before the new one is added.
    if (mode == LoadSceneMode::Single) loadedScenes.clear();
    loadedScenes.insert(scene);
    callback();
}

void ScenesManager::UnloadScene(int scene, Action onUnloadedCallback) {
    if (!IsSceneLoaded(scene)) return Log::Warning("Cannot unload {}, because scene not loaded.", scene);
    Scenes::Unload(scenes[scene]);
    StartRoutine(FinishUnload(scene, std::move(onUnloadedCallback)));
}

Routine ScenesManager::FinishUnload(int scene, Action callback) {
    co_await WaitAsyncOperation();
    loadedScenes.erase(scene);
    callback();
}

}  // namespace Oxa::inline Utils
