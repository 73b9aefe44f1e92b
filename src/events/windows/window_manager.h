#pragma once

#include "events/windows/ui_manager.h"
#include "events/windows/ui_window_base.h"

namespace Oxa::inline UI {

/// The work of `UIManagerBase` that does not depend on the screen enumeration. Derive from that class, not this one.
class WindowManager : public engine::Component, public IUIManager {
public:
    enum class InitializeMethod { Awake, Start, FromScript };
    ENGINE_NESTED_ENUM(InitializeMethod, Awake, Start, FromScript)

    void Initialize() final;
    void HideAllWindows() final { HideAllWindows(true); }
    /// Forced; `callDefabrication` says whether the close callbacks run.
    void HideAllWindows(bool callDefabrication);
    bool IsAnyWindowOpen() const;

protected:
    using Screen = engine::AnyEnum;

    /// One row of the table of templates.
    struct WindowInfo {
        Screen type;
        engine::Handle<UIWindowBase> prefab;
        int order = 0;
        bool preCreate = true;
    };

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    /// Null when the window cannot be shown.
    UIWindowBase* TryShowWindow(Screen type);
    void Show(Screen type, WindowData data);
    void Hide(Screen type);
    void Send(Screen type, WindowData data);
    bool IsOpen(Screen type) const;
    void OnRecieveEvent(Screen screen, UIEvent eventType);
    void OnRecieveEvent(Screen screen, UIEvent eventType, WindowData data);

private:
    virtual std::vector<WindowInfo> Rows() const = 0;
    virtual void ListenForPlainRequests() = 0;
    virtual void ListenForDataRequests() = 0;

    void Update() final;
    void LateUpdate() final;
    void FixedUpdate() final;
    void RegisterDataListener(std::type_index dataType) final;
    void OnSceneLoaded(const std::string& scene);

    void AcceptRow(const WindowInfo& row);
    void PreCreateWindows();
    UIWindowBase* FindWindow(Screen type) const;
    UIWindowBase* GetWindow(Screen type, bool allowInstantiate);
    void TickVisibleWindows(void (UIWindowBase::*tick)());

    bool dontDestroyOnLoad = false;
    InitializeMethod initializeMethod = InitializeMethod::Awake;
    bool overrideCanvasesOrder = true;
    bool allowAutoInstantiateWindows = false;
    bool useEventAggregator = false;
    bool useUIEvents = true;

    bool isInited = false;
    engine::OrderedMap<Screen, WindowInfo> typeToWindowInfo;
    /// A window that is destroyed from outside stays here, and so is never made again.
    engine::OrderedMap<Screen, engine::Handle<UIWindowBase>> typeToWindow;
    /// The types of data for which requests on the bus are heard.
    engine::OrderedSet<std::type_index> eventAggregatorListeners;
    ENGINE_FIELDS(WindowManager, dontDestroyOnLoad, initializeMethod, overrideCanvasesOrder,
                  allowAutoInstantiateWindows, useEventAggregator, useUIEvents)
};

}  // namespace Oxa::inline UI
