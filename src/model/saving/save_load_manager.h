#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"
#include "model/saving/saveble.h"

namespace Tarvenhold {

/// Keeps the records of all saved objects in `data.s`. A service.
class SaveLoadManager final : public engine::Tracked {
public:
    static constexpr std::string_view fileName = "data";
    static constexpr std::string_view kExtension = ".s";

    /// The file's root. Keys are never removed, so a record outlives its owner.
    struct SaveData {
        engine::OrderedMap<std::string, engine::StoredObject> keyToData;
        ENGINE_STORED("Tarvenhold.Data.SaveLoadManager+SaveData", keyToData)
    };

    /// A key that an edition writes, with the class of its record.
    struct KnownKey {
        std::string key;
        std::type_index record;
    };
    template <class Record>
    static KnownKey Key(std::string key) {
        return {std::move(key), typeid(Record)};
    }

    /// The keys that the edition writes, given before the load. A key of the file that is none of them is damage: its
    /// record is taken for the one known key that the file lacks of its class, when there is exactly one such, and
    /// else left out, and a copy of the file is kept aside.
    void WritesKeys(std::vector<KnownKey> keys);

    /// The object is held weakly.
    void AddToAutoSaveList(ISaveble& object);
    bool Contains(const ISaveble& object) const;
    engine::StoredObject GetDataByKey(const std::string& key) const;

    /// Reads the file and hands every registered object its record. A record that cannot be read, or that its owner
    /// cannot use, is a warning that names its key; the others are kept.
    void Load();
    /// Forgets every record, as a load of no file would, and hands every registered object nothing. The file stays as
    /// it was until the next save replaces it in one step.
    void StartOver();
    /// Registers nothing: for the auto-loading objects.
    void LoadInto(ISaveble& object) const;
    /// A failure is a warning; the next save tries again. True when the file was written.
    bool Save();
    /// Asked before each write of the file until it first answers true; until then the file keeps what it holds, as
    /// after a failed write, and the function says why. For a change whose other half must be on disk first.
    void WriteOnlyAfter(std::function<bool()> isReady);
    /// Makes the preferences and the visual flags part of this save, and holds them back until the file has been read:
    /// while it cannot be, none of them is written. Given as early as the edition starts, before anything commits.
    static void ClaimFiles();
    /// Deletes the file and every preference, and empties the visual flags on disk and in memory, but not the records
    /// in memory.
    static void DeleteSaves();
    /// Keeps a copy of the file as this run read it aside, once: a part of it cannot be used.
    void KeepFileAside();

private:
    void HandOut();
    /// Sets right the records under keys that the game never writes.
    void MendStrayKeys();
    const KnownKey* Known(const std::string& key) const;
    template <class Visit>
    void ForEachSaveble(Visit visit);

    /// Null until the first load.
    std::shared_ptr<SaveData> saveData;
    std::vector<engine::Handle<ISaveble>> saveblesList;
    std::function<bool()> writeCondition;
    std::vector<KnownKey> knownKeys;
    /// The file as the load read it, until a copy of it is kept aside.
    std::string asRead;
};

}  // namespace Tarvenhold
