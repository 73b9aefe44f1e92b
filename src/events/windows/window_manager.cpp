/*
 * Creates, shows, hides and ticks the windows of one screen enumeration, which it sees only as
 * type-erased values. Initialize turns the rows of the derived class into a table of templates and
 * creates the windows marked for it; others are made on their first show, if that is allowed.
 * Direct calls and requests from the bus end in the same few methods, which look the window up in
 * typeToWindow. Hiding keeps a window in that map, so the next show uses the same instance again.
 */
#include "events/windows/window_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "events/ui_events.h"

using namespace engine;

namespace Oxa::inline UI {
namespace {

std::string NameOf(AnyEnum screen) {
    return screen.info->NameOf(screen.value);
}

}  // namespace

void WindowManager::OnCreate() {
    if (dontDestroyOnLoad) GetNode().KeepAcrossScenes();
    if (initializeMethod == InitializeMethod::Awake) Initialize();
}

void WindowManager::Start() {
    if (initializeMethod == InitializeMethod::Start) Initialize();
}

void WindowManager::OnDestroy() {
    if (useUIEvents) UIEvents::Unsubscribe(*this);
    Scenes::Loaded().Remove(this, &WindowManager::OnSceneLoaded);
}

void WindowManager::Initialize() {
    if (isInited) return;
    if (useUIEvents) UIEvents::Subscribe(*this);
    // Plain requests on the bus are not heard until this event is next raised, since OnSceneLoaded
    // is what starts the listening.
    Scenes::Loaded().Add(this, &WindowManager::OnSceneLoaded);
    for (const WindowInfo& row : Rows()) AcceptRow(row);
    PreCreateWindows();
    isInited = true;
}

void WindowManager::AcceptRow(const WindowInfo& row) {
    // A row without a template, or with a value that the enumeration does not name, is dropped
    // without a message.
    if (!row.prefab || !row.type.info->Find(row.type.value)) return;
    // The first row wins: of two rows for one screen with orders 1 and 5, the window gets order 1.
    if (!typeToWindowInfo.TryAdd(row.type, row)) {
        Log::Warning("UIManager contains two or more items with type {}.", NameOf(row.type));
    }
}

void WindowManager::PreCreateWindows() {
    // Creating a window changes typeToWindow and not the table walked here. The hide is forced and
    // silent, so no part sees OnClose for a window that was never opened.
    for (const auto& [type, row] : typeToWindowInfo) {
        if (!row.preCreate) continue;
        if (UIWindowBase* window = GetWindow(type, true)) window->Hide(false, true);
    }
}

UIWindowBase* WindowManager::FindWindow(Screen type) const {
    return typeToWindow.ValueOr(type).Get();
}

UIWindowBase* WindowManager::GetWindow(Screen type, bool allowInstantiate) {
    // An entry whose window was destroyed still counts as present, and null is returned.
    if (typeToWindow.contains(type) || !allowInstantiate) return FindWindow(type);
    const WindowInfo row = typeToWindowInfo.ValueOr(type);
    if (!row.prefab) {
        Log::Warning("UIManager: Can't create {} window, because prefab is null.", NameOf(type));
        return nullptr;
    }
    UIWindowBase* window = Instantiate(*row.prefab, &GetNode());
    window->Init(*this);
    // Only after Init, which finds the canvas and turns its own sorting on; before that selfCanvas
    // is null and the order would be lost.
    if (overrideCanvasesOrder) window->SetCanvasOrder(row.order);
    typeToWindow.TryAdd(type, window);
    return window;
}

UIWindowBase* WindowManager::TryShowWindow(Screen type) {
    UIWindowBase* window = GetWindow(type, allowAutoInstantiateWindows);
    // With auto instantiation on, GetWindow has already logged a missing template, so only the
    // other case is logged here.
    if (window) {
        window->Show(true);
    } else if (!allowAutoInstantiateWindows) {
        Log::Warning("UIManager: Can't Show {} window, because auto instantiate is not allowed or prefab is null",
                     NameOf(type));
    }
    return window;
}

void WindowManager::Show(Screen type, WindowData data) {
    if (UIWindowBase* window = TryShowWindow(type)) window->RefreshData(data);
}

void WindowManager::Hide(Screen type) {
    if (UIWindowBase* window = FindWindow(type)) window->Hide(true, false);
}

void WindowManager::Send(Screen type, WindowData data) {
    if (UIWindowBase* window = FindWindow(type)) window->RefreshData(data);
}

void WindowManager::HideAllWindows(bool callDefabrication) {
    // By index: a close callback may create another window.
    for (std::size_t i = 0; i < typeToWindow.size(); ++i) {
        if (UIWindowBase* window = typeToWindow.At(i).second.Get()) window->Hide(callDefabrication, true);
    }
}

bool WindowManager::IsOpen(Screen type) const {
    // A window that has not been created yet counts as closed, and asking does not create it.
    const UIWindowBase* window = FindWindow(type);
    return window && window->IsActive();
}

bool WindowManager::IsAnyWindowOpen() const {
    return std::ranges::any_of(typeToWindow,
                               [](const auto& entry) { return entry.second && entry.second->IsActive(); });
}

void WindowManager::OnRecieveEvent(Screen screen, UIEvent eventType) {
    switch (eventType) {
        case UIEvent::Show: TryShowWindow(screen); break;
        case UIEvent::Hide: Hide(screen); break;
        // The screen in the request is ignored here.
        case UIEvent::HideAll: HideAllWindows(true); break;
        case UIEvent::RefreshData: break;
    }
}

void WindowManager::OnRecieveEvent(Screen screen, UIEvent eventType, WindowData data) {
    // Data of a type that no window has registered drops the whole request, including the show or
    // hide in it.
    if (!eventAggregatorListeners.contains(data.type)) return;
    // The request is carried out before the data is sent, so a window created by Show can still
    // receive it. RefreshData does nothing in this step and only sends.
    OnRecieveEvent(screen, eventType);
    Send(screen, data);
}

void WindowManager::RegisterDataListener(std::type_index dataType) {
    // The insertion succeeds only for a new type, so a second window with the same data type
    // starts nothing.
    if (useEventAggregator && eventAggregatorListeners.insert(dataType)) ListenForDataRequests();
}

void WindowManager::OnSceneLoaded(const std::string& /*scene*/) {
    // The bus was emptied when the scene before this one was unloaded.
    if (!useEventAggregator) return;
    ListenForPlainRequests();
    // The set of types outlives the scene, so windows that are kept need not register again.
    if (!eventAggregatorListeners.empty()) ListenForDataRequests();
}

void WindowManager::Update() {
    TickVisibleWindows(&UIWindowBase::DoUpdate);
}

void WindowManager::LateUpdate() {
    TickVisibleWindows(&UIWindowBase::DoLateUpdate);
}

void WindowManager::FixedUpdate() {
    TickVisibleWindows(&UIWindowBase::DoFixedUpdate);
}

void WindowManager::TickVisibleWindows(void (UIWindowBase::*tick)()) {
    // By index, because a tick may show a window that has to be created first. Visibility is
    // tested just before each tick, so a window hidden by an earlier one is skipped.
    for (std::size_t i = 0; i < typeToWindow.size(); ++i) {
        UIWindowBase* window = typeToWindow.At(i).second.Get();
        if (window && window->IsActive()) (window->*tick)();
    }
}

}  // namespace Oxa::inline UI
