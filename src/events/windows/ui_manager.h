#pragma once

#include <typeindex>

namespace Oxa::inline UI {

/// What windows and `UIEvents` know of a window manager, whatever its screen enumeration.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual std::type_index WindowEnumType() const = 0;
    /// Forced, with close callbacks.
    virtual void HideAllWindows() = 0;
    /// A window has gained a receiver for data of this type.
    virtual void RegisterDataListener(std::type_index dataType) = 0;
    /// The one-time set-up; a second call does nothing.
    virtual void Initialize() = 0;
};

}  // namespace Oxa::inline UI
