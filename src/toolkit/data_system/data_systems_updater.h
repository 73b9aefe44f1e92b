#pragma once

#include <memory>
#include <typeindex>

#include "engine/scene/component.h"
#include "toolkit/data_system/data_system_base.h"

namespace Oxa::inline DataSystem {

/// Owns the data systems and runs them, in the order of their registration. It is made on first use, and kept.
class DataSystemsUpdater final : public engine::Component {
public:
    /// Null only when there is none and the application is quitting; then there are no systems either.
    static DataSystemsUpdater* Instance();

    /// Under its exact class; a second one of a class is refused with a warning.
    static void AddSystem(std::shared_ptr<IDataSystem> system);
    template <class TSystem>
    static engine::Handle<TSystem> GetSystem() {
        return static_cast<TSystem*>(Find(typeid(TSystem)));
    }
    template <class TSystem>
    static engine::Handle<TSystem> GetOrCreateSystem() {
        if (!GetSystem<TSystem>()) AddSystem(std::make_shared<TSystem>());
        return GetSystem<TSystem>();
    }
    static void ClearAll();

    /// While this is off, no pass runs.
    static bool IsUpdate();
    static void SetIsUpdate(bool on);

    /// Runs once; creation calls it too.
    void Initialize();

private:
    static IDataSystem* Find(std::type_index type);

    void OnCreate() override { Initialize(); }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void RunPass(UpdateMethod updateType, float deltaTime);

    engine::OrderedMap<std::type_index, std::shared_ptr<IDataSystem>> systems;
    float lastRealtimeUpdate = 0;
    bool isInited = false;
    bool isUpdate = true;
};

}  // namespace Oxa::inline DataSystem
