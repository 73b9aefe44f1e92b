#pragma once

#include <tuple>
#include <vector>

#include "toolkit/singleton/singleton_component.h"

namespace Tarvenhold::Classic {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;
};

class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate() = 0;
};

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate() = 0;
};

class ILateFixedUpdatable {
public:
    virtual ~ILateFixedUpdatable() = default;
    virtual void OnLateFixedUpdate() = 0;
};

/// Ticks only those who have asked for it: `ExecuteSystem::Add<IFixedUpdatable>(this)`.
/// An item added during a pass runs in it; when one leaves during a pass, the next is passed over once.
class ExecuteSystem final : public Oxa::SingletonComponent<ExecuteSystem> {
public:
    /// Added twice, it ticks twice.
    template <class Interface>
    static void Add(std::type_identity_t<Interface>* item) {
        std::get<List<Interface>>(Instance().lists).push_back(item);
    }

    /// Safe while the scene is torn down: it never makes the system.
    template <class Interface>
    static void Remove(const std::type_identity_t<Interface>* item) {
        if (!HasInstance()) return;
        List<Interface>& list = std::get<List<Interface>>(Instance().lists);
        if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) list.erase(found);
    }

    void RemoveAll();

private:
    template <class Interface>
    using List = std::vector<engine::Handle<Interface>>;

    bool UseDontDestroyOnLoad() const override { return false; }
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    template <class Interface>
    void Pass(void (Interface::*tick)());

    std::tuple<List<IUpdatable>, List<ILateUpdatable>, List<IFixedUpdatable>, List<ILateFixedUpdatable>> lists;
};

}  // namespace Tarvenhold::Classic
