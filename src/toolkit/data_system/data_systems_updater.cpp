/*
 * Keeps one updater component for the application, which owns the data systems and drives them
 * from the engine's callbacks. The static calls go through Instance, which creates the node on
 * demand; creation leads to Initialize, where the component records itself in a static handle.
 * Each callback becomes a RunPass with its own phase and time step.
 */
#include "toolkit/data_system/data_systems_updater.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"
#include "engine/scene/app.h"
#include "engine/scene/time.h"

namespace Oxa::inline DataSystem {

using namespace engine;

namespace {

Handle<DataSystemsUpdater>& Registered() {
    return Static<Handle<DataSystemsUpdater>>();
}

}  // namespace

DataSystemsUpdater* DataSystemsUpdater::Instance() {
    if (!Registered() && !App::IsQuitting()) Node::Create("DataSystemsUpdater")->AddComponent<DataSystemsUpdater>();
    return Registered().Get();
}

void DataSystemsUpdater::Initialize() {
    if (std::exchange(isInited, true)) return;
    // Destroying a node takes all its components along, so a duplicate is destroyed only when it
    // sits on another node than the registered updater.
    if (Registered() && &Registered()->GetNode() != &GetNode()) {
        Log::Warning("duplicate of DataSystemsUpdater destroyed.");
        return GetNode().Destroy();
    }
    Registered() = this;
    lastRealtimeUpdate = Time::UnscaledNow();
    GetNode().KeepAcrossScenes();
}

void DataSystemsUpdater::AddSystem(std::shared_ptr<IDataSystem> system) {
    DataSystemsUpdater* updater = Instance();
    if (!updater || !system) return;
    const IDataSystem& added = *system;
    // Applied to a reference, typeid gives the object's dynamic class, the key that GetSystem
    // looks up. It is taken before the pointer is moved away below.
    const std::type_index type = typeid(added);
    if (!updater->systems.TryAdd(type, std::move(system))) {
        Log::Warning("Can't add {} system twice!", FullTypeName(type));
    }
}

IDataSystem* DataSystemsUpdater::Find(std::type_index type) {
    const DataSystemsUpdater* updater = Instance();
    return updater ? updater->systems.ValueOr(type).get() : nullptr;
}

void DataSystemsUpdater::ClearAll() {
    if (DataSystemsUpdater* updater = Instance()) {
        for (const auto& [type, system] : updater->systems) system->Clear();
    }
}

bool DataSystemsUpdater::IsUpdate() {
    return Instance() && Instance()->isUpdate;
}

void DataSystemsUpdater::SetIsUpdate(bool on) {
    if (DataSystemsUpdater* updater = Instance()) updater->isUpdate = on;
}

void DataSystemsUpdater::Update() {
    const float now = Time::UnscaledNow();
    // The exchange stores the new time and yields the old one: a pass at 10.5 after one at 10 gets
    // 0.5. This happens even while updating is off, so switching it on again causes no jump.
    RunPass(UpdateMethod::RealtimeUpdate, now - std::exchange(lastRealtimeUpdate, now));
    RunPass(UpdateMethod::Update, Time::Delta());
}

void DataSystemsUpdater::LateUpdate() {
    RunPass(UpdateMethod::LateUpdate, Time::Delta());
}

void DataSystemsUpdater::FixedUpdate() {
    RunPass(UpdateMethod::FixedUpdate, Time::kFixedDelta);
}

void DataSystemsUpdater::RunPass(UpdateMethod updateType, float deltaTime) {
    if (!isUpdate) return;
    for (std::size_t i = 0; i < systems.size(); ++i) systems.At(i).second->UpdateInternal(updateType, deltaTime);
}

}  // namespace Oxa::inline DataSystem
