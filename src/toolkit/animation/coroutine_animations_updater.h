#pragma once

#include <array>
#include <vector>

#include "toolkit/animation/animation_interfaces.h"
#include "toolkit/singleton/singleton_component.h"

namespace Oxa::inline Animation {

/// Ticks all playing animations, so that none needs a callback of its own. One that is destroyed just drops out.
class CoroutineAnimationsUpdater final : public SingletonComponent<CoroutineAnimationsUpdater> {
public:
    /// Starts the animation, and gives it its first tick inside this call.
    void AddListener(ICoroutineAnimation& animation);
    /// Stops and drops them all.
    void ForceClean();

private:
    using List = std::vector<engine::Handle<ICoroutineAnimation>>;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnSceneLoaded(const std::string& scene);
    void UpdateList(UpdateMethod method);

    /// By `UpdateMethod`.
    std::array<List, 4> lists;

    bool cleanupOnSceneLoad = false;
    ENGINE_FIELDS(CoroutineAnimationsUpdater, cleanupOnSceneLoad)
};

}  // namespace Oxa::inline Animation
