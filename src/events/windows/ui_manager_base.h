#pragma once

#include "events/event_aggregator.h"
#include "events/windows/window_manager.h"

namespace Oxa::inline UI {

/// Owns the windows of one screen enumeration, at most one to a value, as its children. Requests come by direct call,
/// through `UIEvents`, or as a `ScreenEvent` on the global bus.
template <engine::DescribedEnum TWindows>
class UIManagerBase : public WindowManager {
public:
    struct WindowPrefab {
        TWindows type{};
        engine::Handle<UIWindowBase> prefab;
        int order = 0;
        /// Created, and hidden, during `Initialize`.
        bool preCreate = true;
        ENGINE_FIELDS(WindowPrefab, type, prefab, order, preCreate)
    };

    std::type_index WindowEnumType() const final { return typeid(TWindows); }

    void ShowWindow(TWindows type) { TryShowWindow(type); }
    /// The open callbacks run before the data arrives.
    template <class TData>
    void ShowWindow(TWindows type, TData data) {
        Show(type, WindowData::Of(data));
    }
    /// The window may refuse.
    void HideWindow(TWindows type) { Hide(type); }
    /// Reaches a hidden window too, and never creates one.
    template <class TData>
    void SendData(TWindows type, TData data) {
        Send(type, WindowData::Of(data));
    }
    bool IsWindowOpen(TWindows type) const { return IsOpen(type); }

private:
    std::vector<WindowInfo> Rows() const final {
        std::vector<WindowInfo> rows;
        for (const WindowPrefab& row : prefabs) rows.push_back({row.type, row.prefab, row.order, row.preCreate});
        return rows;
    }

    void ListenForPlainRequests() final {
        EventAggregator::AddListener<ScreenEvent<TWindows>>(
            this, [this](const auto& request) { OnRecieveEvent(request.screen, request.eventType); });
    }

    void ListenForDataRequests() final {
        EventAggregator::AddListener<ScreenEvent<TWindows, WindowData>>(
            this, [this](const auto& request) { OnRecieveEvent(request.screen, request.eventType, request.data); });
    }

    std::vector<WindowPrefab> prefabs;
    ENGINE_FIELDS(UIManagerBase, prefabs)
};

}  // namespace Oxa::inline UI
