#pragma once

#include <typeindex>

#include "engine/core/enum.h"

namespace Oxa::inline UI {

enum class UIEvent { Show, Hide, HideAll, RefreshData };
ENGINE_ENUM(UIEvent, Show, Hide, HideAll, RefreshData)

/// Data on its way to a window, good for the length of the call. It reaches the receivers of exactly the type that
/// the sender named, so both sides have to agree on value, pointer or handle.
struct WindowData {
    template <class TData>
    static WindowData Of(const TData& data) {
        return {typeid(TData), &data};
    }

    std::type_index type;
    const void* value;
};

/// A request to the window manager of `TEnum`, raised on the global bus.
template <class TEnum, class TData = void>
struct ScreenEvent {
    explicit ScreenEvent(UIEvent eventType) : eventType(eventType) {}
    ScreenEvent(TEnum screen, UIEvent eventType, TData data)
        : screen(screen), eventType(eventType), data(std::move(data)) {}

    /// What the manager listens for, since only its windows know the types of their data.
    ScreenEvent<TEnum, WindowData> Erased() const requires(!std::is_same_v<TData, WindowData>) {
        return {screen, eventType, WindowData::Of(data)};
    }

    TEnum screen{};
    UIEvent eventType;
    TData data{};
};

/// The request without data.
template <class TEnum>
struct ScreenEvent<TEnum, void> {
    explicit ScreenEvent(UIEvent eventType) : eventType(eventType) {}
    ScreenEvent(TEnum screen, UIEvent eventType) : screen(screen), eventType(eventType) {}

    TEnum screen{};
    UIEvent eventType;
};

template <class TEnum>
ScreenEvent(TEnum, UIEvent) -> ScreenEvent<TEnum>;

}  // namespace Oxa::inline UI
