#pragma once

#include <array>

#include "engine/core/guard.h"
#include "toolkit/data_system/structs_list.h"

namespace Oxa::inline DataSystem {

/// The phase in which a record is processed. Curve animations have a twin, so write `DataSystem::UpdateMethod`.
enum class UpdateMethod { Update, LateUpdate, FixedUpdate, RealtimeUpdate };

/// What the updater knows of a system.
class IDataSystem : public engine::Tracked {
public:
    virtual void UpdateInternal(UpdateMethod updateType, float deltaTime) = 0;
    virtual void Clear() = 0;
};

/// Base of a system of value records, with one list for each phase.
template <class TData>
class DataSystemBase : public IDataSystem {
public:
    using List = StructsList<TData>;

    List& GetList(UpdateMethod updateType) { return m_listsArr.at(static_cast<int>(updateType)); }
    PackedDataID Add(TData item, UpdateMethod updateType) { return GetList(updateType).Add(std::move(item)); }

    void UpdateInternal(UpdateMethod updateType, float deltaTime) override {
        currentUpdateType = updateType;
        List& list = GetList(updateType);
        // A handler that throws must not leave the list locked for the rest of the run.
        const engine::ScopeExit unlock([&list, wasLocked = list.IsLocked()] {
            while (!wasLocked && list.IsLocked()) list.AbandonLock();
        });
        Update(list, deltaTime);
    }
    void Clear() override {
        for (List& list : m_listsArr) list.Clear();
    }

protected:
    explicit DataSystemBase(int initArraySize = 128)
        : m_listsArr{List(initArraySize), List(initArraySize), List(initArraySize), List(initArraySize)} {}

    UpdateMethod CurrentUpdateType() const { return currentUpdateType; }
    virtual void Update(List& list, float deltaTime) = 0;

private:
    std::array<List, 4> m_listsArr;
    UpdateMethod currentUpdateType = UpdateMethod::Update;
};

}  // namespace Oxa::inline DataSystem
