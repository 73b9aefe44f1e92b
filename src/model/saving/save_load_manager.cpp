#include "model/saving/save_load_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "events/event_aggregator.h"
#include "model/flags/flags_storage.h"
#include "toolkit/utils/data_utils.h"

using namespace engine;

namespace Tarvenhold {

void SaveLoadManager::AddToAutoSaveList(ISaveble& object) {
    if (!Contains(object)) saveblesList.emplace_back(&object);
}

bool SaveLoadManager::Contains(const ISaveble& object) const {
    return std::ranges::any_of(saveblesList, [&](const Handle<ISaveble>& each) { return each == &object; });
}

StoredObject SaveLoadManager::GetDataByKey(const std::string& key) const {
    return saveData ? saveData->keyToData.ValueOr(key) : StoredObject();
}

// By index, because a visited object may create or destroy others.
template <class Visit>
void SaveLoadManager::ForEachSaveble(Visit visit) {
    std::erase(saveblesList, nullptr);
    for (std::size_t i = 0; i < saveblesList.size(); ++i) {
        if (ISaveble* object = saveblesList[i].Get()) visit(*object);
    }
}

void SaveLoadManager::Load() {
    try {
        saveData = Oxa::DataUtils::LoadFromFile<std::shared_ptr<SaveData>>(fileName, kExtension);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    if (!saveData) saveData = std::make_shared<SaveData>();

    ForEachSaveble([this](ISaveble& object) { object.LoadData(GetDataByKey(object.SaveKey())); });
    Log::Info("Loaded!");
}

void SaveLoadManager::Save() {
    Oxa::EventAggregator::Invoke(OnPreGameSave{});

    bool written = false;
    try {
        // Writing now would wipe the records that were never read.
        if (!saveData) throw std::logic_error("Nothing is saved before the first load");
        ForEachSaveble([this](ISaveble& object) {
            const std::string key = object.SaveKey();
            StoredObject record = object.GetData();
            saveData->keyToData[key] = std::move(record);
        });
        Oxa::DataUtils::SaveAsFile(saveData, fileName, kExtension);
        written = true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }

    // The save is done when every file of it is on disk: the records, the visual flags and the preferences.
    const bool preferencesWritten = Prefs::SaveNow();
    if (written && preferencesWritten && FlagsStorage::IsSaved()) Log::Info("Saved!");
}

void SaveLoadManager::DeleteSaves() {
    Oxa::DataUtils::DeleteFile(fileName, kExtension);
    Prefs::DeleteAll();
    Prefs::Save();
}

}  // namespace Tarvenhold
