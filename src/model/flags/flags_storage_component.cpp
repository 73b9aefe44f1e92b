/*
 * Ties containers to the game-wide flags: at start, those whose flag is already set replay their
 * events, and later local events set or remove flags by the hashed code.
 */
#include "model/flags/flags_storage_component.h"

#include "model/flags/flags_storage.h"

namespace Tarvenhold {

void FlagsStorageContainer::OnHashEventCode() {
    SaveKeyCode = FlagsStorage::FlagId(saveKey);
    Oxa::HashEventCodes(onStartEvents);
}

void FlagsStorageComponent::OnInitialize() {
    FlagsStorage::TryInit();
    for (FlagsStorageContainer& container : events) {
        // A RemoveFlag container is passed over, even if its flag is set.
        if (container.action == FlagsStorageContainer::Actions::SetFlag &&
            FlagsStorage::HasFlag(container.SaveKeyCode)) {
            Oxa::DoEventsByHashCode(container.onStartEvents, CurrEventService());
        }
    }
}

void FlagsStorageComponent::OnLocalEventRecieved(FlagsStorageContainer& container) {
    if (container.action == FlagsStorageContainer::Actions::RemoveFlag) {
        FlagsStorage::RemoveFlag(container.SaveKeyCode);
    } else {
        FlagsStorage::SetFlag(container.SaveKeyCode);
    }
}

}  // namespace Tarvenhold
