#include "model/flags/flags_storage.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "events/event_aggregator.h"
#include "model/saving/save_load_manager.h"
#include "toolkit/utils/data_utils.h"

using namespace engine;

namespace Tarvenhold::FlagsStorage {
namespace {

constexpr std::string_view kMarkerKey = "FlagsStorage-2819256332";

using Flags = OrderedSet<int>;

struct Storage : Tracked {
    /// The bus forgets its listeners with every scene.
    void ListenForSaves() {
        Oxa::EventAggregator::AddListener<OnPreGameSave>(this, [](const OnPreGameSave&) { Save(); });
    }

    Flags flags;
    bool isInited = false;
    bool isSaved = true;
};

/// Stops at a zero. Bytes that are not UTF-8 give some units too, and the same ones every time.
std::u16string Utf16Units(std::string_view text) {
    std::u16string units;
    for (std::size_t i = 0; i < text.size() && text[i] != 0;) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t point = following > 0 ? lead & (0x3F >> following) : lead;
        for (; following > 0 && i < text.size(); --following) point = point << 6 | (text[i++] & 0x3F);

        if (point >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            point = 0xDC00 + (point & 0x3FF);
        }
        units += static_cast<char16_t>(point);
    }
    return units;
}

}  // namespace

void TryInit() {
    Storage& storage = Static<Storage>();
    if (storage.isInited) return;
    Scenes::Loaded().Add(&storage, [&storage](const std::string&) { storage.ListenForSaves(); });
    storage.ListenForSaves();
    Load();
    storage.isInited = true;
}

void Load() {
    Flags& flags = Static<Storage>().flags;
    flags.clear();
    // Kept for the builds that read the file only when the marker is there. The file itself counts whenever it can
    // be read: lost preferences must not close what the player has opened.
    if (!Prefs::HasKey(kMarkerKey)) {
        Prefs::SetInt(kMarkerKey, 1);
        Prefs::Save();
    }
    try {
        flags = Oxa::DataUtils::LoadFromFile<Flags>(FILE_NAME, SaveLoadManager::kExtension);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void Clear() {
    Static<Storage>().flags.clear();
}

void Save() {
    Storage& storage = Static<Storage>();
    try {
        // A file that could not be read is not written over, and then it is not saved either.
        storage.isSaved = Oxa::DataUtils::SaveAsFile(storage.flags, FILE_NAME, SaveLoadManager::kExtension);
    } catch (const std::exception& error) {
        storage.isSaved = false;
        Log::Warning("{}", error.what());
    }
}

bool IsSaved() {
    const Storage* storage = StaticIfMade<Storage>();
    return !storage || storage->isSaved;
}

bool HasFlag(int id) {
    return Static<Storage>().flags.contains(id);
}

void SetFlag(int id) {
    Static<Storage>().flags.insert(id);
}

void RemoveFlag(int id) {
    Static<Storage>().flags.erase(id);
}

int FlagId(std::string_view saveKey) {
    // One hash of the even units and one of the odd.
    std::array<std::uint32_t, 2> hashes{5381, 5381};
    const std::u16string units = Utf16Units(saveKey);
    for (std::size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941U);
}

}  // namespace Tarvenhold::FlagsStorage
