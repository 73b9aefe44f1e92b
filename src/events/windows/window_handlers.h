#pragma once

#include <typeindex>

#include "engine/core/delegate.h"

// A component anywhere below a window becomes a part of it by implementing one or more of these handlers.
namespace Oxa::inline UI {

/// Where a window's parts register for the data that is sent to it.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;

    /// `RegisterDataListener<ShowData>({this, &Panel::Show})`. Receivers are called in order, and stay for good.
    template <class T>
    void RegisterDataListener(engine::Delegate<void(const T&)> handler) {
        if (!handler) return;
        AddDataReceiver(typeid(T), [handler](const void* data) { handler(*static_cast<const T*>(data)); });
    }
    template <class T, class Owner, class Handler>
    void RegisterDataListener(Owner* owner, Handler handler) {
        RegisterDataListener<T>({owner, std::move(handler)});
    }

private:
    virtual void AddDataReceiver(std::type_index type, engine::Delegate<void(const void*)> receiver) = 0;
};

/// Base of the handlers. The three kinds of update reach only a component that is active and enabled, in a visible
/// window; the other calls reach every part.
class IWindowComponent {
public:
    virtual ~IWindowComponent() = default;
};

class IWindowCreatedHandler : public virtual IWindowComponent {
public:
    virtual void OnCreated() = 0;
};

class IWindowDataListener : public virtual IWindowComponent {
public:
    /// Once, after every `OnCreated` of the window.
    virtual void OnRegisterDataCallbacks(IUIWindow& window) = 0;
};

class IWindowOpenHandler : public virtual IWindowComponent {
public:
    virtual void OnOpen() = 0;
};

class IWindowCloseHandler : public virtual IWindowComponent {
public:
    virtual void OnClose() = 0;
};

class IWindowUpdateHandler : public virtual IWindowComponent {
public:
    virtual void OnUpdate() = 0;
};

class IWindowLateUpdateHandler : public virtual IWindowComponent {
public:
    virtual void OnLateUpdate() = 0;
};

class IWindowFixedUpdateHandler : public virtual IWindowComponent {
public:
    virtual void OnFixedUpdate() = 0;
};

class IWindowLifeCircleHandler : public IWindowCreatedHandler, public IWindowOpenHandler, public IWindowCloseHandler {};

}  // namespace Oxa::inline UI
