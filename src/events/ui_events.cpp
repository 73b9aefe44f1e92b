/*
 * Keeps one shared map from the type of a screen enumeration to its window manager, through which
 * the static calls of UIEvents find their target.
 */
#include "events/ui_events.h"

using namespace engine;

namespace Oxa::inline Events {
namespace {

struct Managers {
    OrderedMap<std::type_index, Handle<IUIManager>> screenTypeToManager;
};

auto& ScreenTypeToManager() {
    return Static<Managers>().screenTypeToManager;
}

}  // namespace

void UIEvents::HideAllWindows() {
    // By index, with the size read again each round, because closing windows runs callbacks that
    // may change the map.
    for (std::size_t i = 0; i < ScreenTypeToManager().size(); ++i) {
        if (IUIManager* manager = ScreenTypeToManager().At(i).second.Get()) manager->HideAllWindows();
    }
}

void UIEvents::Subscribe(IUIManager& manager) {
    ScreenTypeToManager()[manager.WindowEnumType()] = &manager;
}

void UIEvents::Unsubscribe(const IUIManager& manager) {
    ScreenTypeToManager().erase(manager.WindowEnumType());
}

// An enumeration without an entry gives an empty handle, and so null.
IUIManager* UIEvents::Find(std::type_index screenType) {
    return ScreenTypeToManager().ValueOr(screenType).Get();
}

}  // namespace Oxa::inline Events
