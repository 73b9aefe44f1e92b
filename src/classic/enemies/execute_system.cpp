/*
 * Ticks the registered items from the singleton's engine callbacks, one typed list per kind of
 * tick; the late fixed list runs right after the fixed one.
 */
#include "classic/enemies/execute_system.h"

using namespace engine;

namespace Tarvenhold::Classic {

void ExecuteSystem::OnCreate() {
    constexpr std::size_t kExpectedItems = 128;
    SingletonComponent::OnCreate();
    std::apply([](auto&... list) { (list.reserve(kExpectedItems), ...); }, lists);
}

void ExecuteSystem::RemoveAll() {
    std::apply([](auto&... list) { (list.clear(), ...); }, lists);
}

template <class Interface>
void ExecuteSystem::Pass(void (Interface::*tick)()) {
    List<Interface>& list = std::get<List<Interface>>(lists);
    std::erase(list, nullptr);
    // Goes by index and rereads the size, because a tick may add items and so reallocate the
    // vector.
    for (std::size_t i = 0; i < list.size(); ++i) ((*list[i]).*tick)();
}

void ExecuteSystem::Update() {
    Pass(&IUpdatable::OnUpdate);
}

void ExecuteSystem::LateUpdate() {
    Pass(&ILateUpdatable::OnLateUpdate);
}

void ExecuteSystem::FixedUpdate() {
    Pass(&IFixedUpdatable::OnFixedUpdate);
    Pass(&ILateFixedUpdatable::OnLateFixedUpdate);
}

}  // namespace Tarvenhold::Classic
