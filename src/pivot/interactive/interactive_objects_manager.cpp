/*
 * Keeps one flag per object ID in a shared ordered map and logs each check, change, save and load.
 * SetActivated writes a flag, IsActivated reads it, and GetData hands the map over for saving.
 * LoadData replaces the whole map, so flags set before it are lost.
 */
#include "pivot/interactive/interactive_objects_manager.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "pivot/category_log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

bool InteractiveObjectsManager::IsActivated(int objectID) const {
    const bool isActivated = states->ValueOr(objectID);
    LogInteractive(fmt::format("Checking if object {} is activated: {}", objectID, BoolText(isActivated)));
    return isActivated;
}

void InteractiveObjectsManager::SetActivated(int objectID, bool isActivated) {
    (*states)[objectID] = isActivated;
    LogInteractive(fmt::format("Object {} set to activated: {}", objectID, BoolText(isActivated)));
}

StoredObject InteractiveObjectsManager::GetData() {
    LogInteractive(fmt::format("Saving interactive objects state: {} entries.", states->size()));
    return states;
}

void InteractiveObjectsManager::LoadData(const StoredObject& record) {
    // The result is null when the record gives no usable map. The other methods dereference states
    // unchecked, so an empty map has to take its place before this method ends.
    states = RecordOf<States>(record, SaveKey());
    if (states) return LogInteractive(fmt::format("Loaded interactive objects state: {} entries.", states->size()));
    states = std::make_shared<States>();
    LogInteractive("No saved data found. Initialized empty state.");
}

}  // namespace Tarvenhold::Pivot
