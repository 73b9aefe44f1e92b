#pragma once

#include "events/windows/ui_manager_base.h"

namespace Oxa::inline Events {

/// Shows, hides and feeds windows by their screen value alone, through the manager of that enumeration.
/// Without one, a request does nothing and a question is answered with false.
class UIEvents {
public:
    template <class TScreen>
    static void ShowWindow(TScreen screen) {
        if (auto* manager = ManagerOf<TScreen>()) manager->ShowWindow(screen);
    }
    template <class TScreen, class TData>
    static void ShowWindow(TScreen screen, TData data) {
        if (auto* manager = ManagerOf<TScreen>()) {
            manager->ShowWindow(screen);
            manager->SendData(screen, std::move(data));
        }
    }
    template <class TScreen>
    static void HideWindow(TScreen screen) {
        if (auto* manager = ManagerOf<TScreen>()) manager->HideWindow(screen);
    }
    /// The window is not shown. Its receivers must take exactly `TData`.
    template <class TScreen, class TData>
    static void SendData(TScreen screen, TData data) {
        if (auto* manager = ManagerOf<TScreen>()) manager->SendData(screen, std::move(data));
    }
    template <class TScreen>
    static void HideAllWindowsByType() {
        if (auto* manager = ManagerOf<TScreen>()) manager->HideAllWindows();
    }
    /// Those of every enumeration.
    static void HideAllWindows();

    template <class TScreen>
    static bool IsWindowOpen(TScreen screen) {
        const auto* manager = ManagerOf<TScreen>();
        return manager && manager->IsWindowOpen(screen);
    }
    template <class TScreen>
    static bool IsAnyWindowOpen() {
        const auto* manager = ManagerOf<TScreen>();
        return manager && manager->IsAnyWindowOpen();
    }

private:
    friend class UI::WindowManager;

    /// Replaces an earlier manager of the same enumeration.
    static void Subscribe(IUIManager& manager);
    /// Leaves the enumeration without a manager, whichever one was registered.
    static void Unsubscribe(const IUIManager& manager);

    static IUIManager* Find(std::type_index screenType);
    template <class TScreen>
    static UIManagerBase<TScreen>* ManagerOf() {
        return dynamic_cast<UIManagerBase<TScreen>*>(Find(typeid(TScreen)));
    }
};

}  // namespace Oxa::inline Events
