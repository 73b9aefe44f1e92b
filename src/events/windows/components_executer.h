#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component.h"
#include "events/windows/window_handlers.h"

namespace Oxa::inline UI {

/// The parts of one window that implement one handler, in the order of collection. Destroyed ones are skipped.
template <class TInterface>
class ComponentsContainer {
public:
    void AddIfItFits(IWindowComponent& part) {
        if (auto* handler = dynamic_cast<TInterface*>(&part)) {
            components.push_back({dynamic_cast<engine::Component*>(handler), handler});
        }
    }

    template <class Call>
    void ForEach(Call call) const {
        for (const Part& part : components) {
            if (part.component) call(*part.component, *part.handler);
        }
    }

private:
    struct Part {
        engine::Handle<engine::Component> component;
        TInterface* handler;
    };

    std::vector<Part> components;
};

/// Sorts a window's parts by handler once, so that a call to them needs no type test.
class ComponentsExecuter {
public:
    void AddComponent(IWindowComponent& windowComponent);

    /// Calls every part that has this handler.
    template <class TInterface, class... Args>
    void Execute(void (TInterface::*method)(Args&...), std::type_identity_t<Args>&... args) const {
        Container<TInterface>().ForEach([&](engine::Component&, TInterface& part) { (part.*method)(args...); });
    }

    /// The same for those that are active and enabled when their turn comes.
    template <class TInterface>
    void ExecuteActive(void (TInterface::*method)()) const {
        Container<TInterface>().ForEach([&](engine::Component& component, TInterface& part) {
            if (component.IsActiveAndEnabled()) (part.*method)();
        });
    }

private:
    template <class... Interfaces>
    using ContainersOf = std::tuple<ComponentsContainer<Interfaces>...>;

    template <class TInterface>
    const ComponentsContainer<TInterface>& Container() const {
        return std::get<ComponentsContainer<TInterface>>(containers);
    }

    ContainersOf<IWindowDataListener, IWindowCreatedHandler, IWindowOpenHandler, IWindowCloseHandler,
                 IWindowUpdateHandler, IWindowLateUpdateHandler, IWindowFixedUpdateHandler>
        containers;
};

}  // namespace Oxa::inline UI
