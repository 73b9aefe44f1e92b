/*
 * Moves records between the save file and the registered objects through one map in memory. A load
 * reads the file into the map, sets stray keys right and hands each registered object its record;
 * a save lets the objects put their current records into the same map, then writes it whole. The
 * known keys have to be given before the load, which checks the file against them. Until a load or
 * StartOver has made the map, a save writes no records.
 */
#include "model/saving/save_load_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_files.h"
#include "events/event_aggregator.h"
#include "model/flags/flags_storage.h"
#include "toolkit/services_storage.h"
#include "toolkit/utils/data_utils.h"

using namespace engine;

namespace Tarvenhold {

// RecordOf comes here while an owner takes its record. The copy is made now because the owner's
// next record replaces the foreign one under the same key. Without a registered manager there is
// only the warning.
void WarnOfForeignRecord(std::string_view key) {
    Log::Warning("The save holds a record of another class under {}, so its owner starts afresh", Json::Quote(key));
    if (SaveLoadManager* manager = Oxa::ServicesStorage::GetService<SaveLoadManager>().Get()) manager->KeepFileAside();
}

void SaveLoadManager::WritesKeys(std::vector<KnownKey> keys) {
    knownKeys = std::move(keys);
}

const SaveLoadManager::KnownKey* SaveLoadManager::Known(const std::string& key) const {
    const auto found = std::ranges::find(knownKeys, key, &KnownKey::key);
    return found != knownKeys.end() ? &*found : nullptr;
}

void SaveLoadManager::AddToAutoSaveList(ISaveble& object) {
    if (Contains(object)) return;
    saveblesList.emplace_back(&object);
    // An empty list of known keys turns this check off, as it does the mending at load.
    if (!knownKeys.empty() && !Known(object.SaveKey())) {
        Log::Error("The key {} is not listed with the save's keys, so the next start takes its record for damage",
                   Json::Quote(object.SaveKey()));
    }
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
    // Dead handles are swept out before the walk and not during it, so that no index shifts under
    // the loop. An object registered by a visit lands at the end and is still reached, since the
    // size is read again on each turn.
    std::erase(saveblesList, nullptr);
    for (std::size_t i = 0; i < saveblesList.size(); ++i) {
        if (ISaveble* object = saveblesList[i].Get()) visit(*object);
    }
}

void SaveLoadManager::ClaimFiles() {
    const std::filesystem::path file = Oxa::DataUtils::PathOf(fileName, kExtension);
    SaveFiles::GoesWith(Prefs::File(), file);
    SaveFiles::GoesWith(Oxa::DataUtils::PathOf(FlagsStorage::FILE_NAME, kExtension), file);
    SaveFiles::WillRead(file);
}

void SaveLoadManager::Load() {
    // Load makes the claim itself too, so it holds even when nothing made it earlier.
    ClaimFiles();
    try {
        // When the read throws, saveData stays as it was. On a first load that is null, which
        // HandOut turns into an empty map, so the objects still get their LoadData call.
        auto records = Oxa::DataUtils::LoadRecordsFromFile<std::shared_ptr<SaveData>>(fileName, kExtension);
        saveData = std::move(records.data);
        // The bytes must be stored before the mending, because KeepFileAside copies them and does
        // nothing while they are empty.
        asRead = std::move(records.bytes);
        if (saveData) MendStrayKeys();
        if (records.isDamaged) KeepFileAside();
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    HandOut();
}

// Say a and b are known keys of one class. A file with b and a stray x of that class gives x's
// record to a, the only gap. With both a and b lacking, or with two strays of that class, the
// match would be ambiguous and nothing is moved.
void SaveLoadManager::MendStrayKeys() {
    if (knownKeys.empty()) return;
    OrderedMap<std::string, StoredObject>& records = saveData->keyToData;
    // The strays are copied out first, since erasing from the map while walking it would upset the
    // walk.
    std::vector<std::pair<std::string, StoredObject>> strays;
    for (const auto& [key, record] : records) {
        if (!Known(key)) strays.emplace_back(key, record);
    }
    for (const auto& [key, record] : strays) records.erase(key);

    for (const auto& [key, record] : strays) {
        const auto isLikeIt = [&record](const auto& other) { return other.second.Type() == record.Type(); };
        std::vector<const KnownKey*> lacking;
        for (const KnownKey& known : knownKeys) {
            if (known.record == record.Type() && !records.contains(known.key)) lacking.push_back(&known);
        }
        if (record && lacking.size() == 1 && std::ranges::count_if(strays, isLikeIt) == 1) {
            Log::Warning("The save holds a record under {}, a key that the game never writes; it is taken for {}",
                         Json::Quote(Printable(key)), Json::Quote(lacking.front()->key));
            records[lacking.front()->key] = record;
        } else {
            Log::Warning("The save holds a record under {}, a key that the game never writes; it is left out",
                         Json::Quote(Printable(key)));
        }
    }
    // A copy is kept even when every stray found its place, because the next save replaces the
    // file.
    if (!strays.empty()) KeepFileAside();
}

void SaveLoadManager::KeepFileAside() {
    if (asRead.empty()) return;
    Oxa::DataUtils::KeepCopyAside(fileName, kExtension, asRead);
    // Emptying the bytes makes later calls return at once, so several kinds of damage in one load
    // still give one copy.
    asRead.clear();
}

void SaveLoadManager::StartOver() {
    saveData = std::make_shared<SaveData>();
    HandOut();
}

void SaveLoadManager::HandOut() {
    // A map that is not null also opens the way for Save, which refuses to write without one.
    if (!saveData) saveData = std::make_shared<SaveData>();
    ForEachSaveble([this](ISaveble& object) { LoadInto(object); });
    Log::Info("Loaded!");
}

void SaveLoadManager::LoadInto(ISaveble& object) const {
    const std::string key = object.SaveKey();
    const StoredObject record = GetDataByKey(key);
    // A key that is present with an empty record is worth a warning; a key that is simply absent
    // is not, as in a new game.
    if (!record && saveData && saveData->keyToData.contains(key)) {
        Log::Warning("The save holds nothing under {}, so its owner starts afresh", Json::Quote(key));
    }
    object.LoadData(record);
}

void SaveLoadManager::WriteOnlyAfter(std::function<bool()> isReady) {
    writeCondition = std::move(isReady);
}

bool SaveLoadManager::Save() {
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
        // When the condition says no, the records have still been gathered in memory, and the next
        // save asks again.
        if (!writeCondition || writeCondition()) {
            // Dropped before the write, so a write that then fails is retried without asking
            // again.
            writeCondition = nullptr;
            written = Oxa::DataUtils::SaveAsFile(saveData, fileName, kExtension);
        }
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }

    // The save is done when every file of it is on disk: the records, the visual flags and the preferences.
    const bool preferencesWritten = Prefs::SaveAndWait();
    if (written && preferencesWritten && FlagsStorage::IsSaved()) Log::Info("Saved!");
    // The result speaks for the records alone; preferences or flags that failed to reach the disk
    // only hold back the log line.
    return written;
}

void SaveLoadManager::DeleteSaves() {
    // The records in memory remain, so a later Save writes them back unless StartOver comes first.
    Oxa::DataUtils::DeleteFile(fileName, kExtension);
    // The flags are read whatever the preferences say, so a fresh game would otherwise replay the old scenery. They
    // go before the preferences, as in a game save, so that a kill once these are gone leaves no old flag either.
    FlagsStorage::Clear();
    FlagsStorage::Save();
    Prefs::DeleteAll();
    Prefs::Save();
}

}  // namespace Tarvenhold
