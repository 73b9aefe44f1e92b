#pragma once

#include "engine/core/event.h"
#include "events/windows/components_executer.h"
#include "events/windows/screen_event.h"

namespace engine::ui {
class Canvas;
}

namespace Oxa::inline UI {

class IUIManager;

/// Base of every window; it sits on the root of the window's template. It is one of its own parts, so its hooks run
/// in turn with those of the components below it. Only the parts that are there at creation are ever called.
class UIWindowBase : public engine::Component,
                     public IUIWindow,
                     public IWindowLifeCircleHandler,
                     public IWindowUpdateHandler,
                     public IWindowFixedUpdateHandler,
                     public IWindowLateUpdateHandler {
public:
    /// Whether the window is visible. With a canvas only that is switched, and the window's objects stay active.
    bool IsActive() const;

    void OnCreated() override {}
    /// Both run after the visibility has changed.
    void OnOpen() override {}
    void OnClose() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnFixedUpdate() override {}

protected:
    /// Asked by every hide that is not forced.
    virtual bool RequestToClose() { return true; }
    void ShowWindow() { Show(true); }
    void HideWindow() { Hide(true, false); }

private:
    friend class WindowManager;

    void Init(IUIManager& uIManager);
    void RefreshListeners();
    void SetCanvasOrder(int order);
    void Show(bool callInternalMethod);
    void Hide(bool callInternalMethod, bool force);
    void DoUpdate();
    void DoLateUpdate();
    void DoFixedUpdate();
    void RefreshData(WindowData data);

    bool SwitchesCanvas() const { return useCanvasDisableIfPossible && selfCanvas; }
    void SetIsActive(bool on);
    void AddDataReceiver(std::type_index type, engine::Delegate<void(const void*)> receiver) final;

    bool useCanvasDisableIfPossible = true;
    engine::Handle<engine::ui::Canvas> selfCanvas;
    engine::OrderedMap<std::type_index, engine::Event<const void*>> typeToAction;
    engine::Handle<IUIManager> myUIManager;
    ComponentsExecuter componentsExecuter;
    ENGINE_FIELDS(UIWindowBase, useCanvasDisableIfPossible)
};

}  // namespace Oxa::inline UI
