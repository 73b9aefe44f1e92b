/*
 * Keeps the phase, settings and user records in files: the `DataManager` constructor reads all
 * three, and each save call writes one. `Read` and `Write` catch errors and log them, so a bad
 * file yields null and a failed write changes nothing for the caller. `UserData::SaveData` does
 * not go through `Write`, so its errors reach the caller.
 */
#include "framework/saves/data_manager.h"

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "framework/managers/fx_manager.h"
#include "framework/managers/sound_manager.h"
#include "framework/saves/binary_serializer.h"
#include "framework/settings.h"

namespace CorvelFramework {

using namespace engine;

namespace {

constexpr std::string_view _debugTitle = "<color=#00FF00>DataManager: </color>";
constexpr std::string_view _debug_read = "<color=#D9990C>READED</color>";
constexpr std::string_view _debug_save = "<color=#64D90B>SAVED</color>";

std::filesystem::path SaveFolder() {
    // Joined as text because `SaveDir` begins with a slash: the path operator `/` would take it
    // for a rooted path and drop the data folder.
    return App::DataFolder().string().append(Settings::SaveDir);
}

template <class T>
void Check(const T&) {}

// Chosen over the template for phase data. Its throw lands in the `catch` of `Read`, so an index
// of -1 is handled like a damaged file.
void Check(const PhaseData& record) {
    if (record.IndexOfCurrectLevel < 0) throw std::out_of_range("The level index is negative");
}

/// Null when there is no sound record.
template <class T>
std::shared_ptr<T> Read(std::string_view name) {
    const std::filesystem::path path = SaveFolder() / name;
    try {
        const auto [type, record] = BinarySerializer::Deserialize<T>(path);
        // An empty file has nothing to rescue, so it is deleted rather than kept aside; the result
        // is still null.
        if (type == DeserializeResultType::FileEmpty) Files::Delete(path);
        if (record) Check(*record);
        return record;
    } catch (const std::exception& error) {
        Log::Error("{}{} cannot be read: {}", _debugTitle, path.string(), error.what());
        Files::KeepAside(path);
        return nullptr;
    }
}

template <class T>
void Write(const T& record, std::string_view name, std::string_view label) {
    try {
        // A refused write returns before the log line, so SAVED stands only for a record that was
        // written.
        if (!BinarySerializer::Serialize(record, SaveFolder() / name)) return;
        Log::Info("{}{} {}", _debugTitle, label, _debug_save);
    } catch (const std::exception& error) {
        Log::Warning("{}{}", _debugTitle, error.what());
    }
}

std::shared_ptr<UserCustomData> ReadUserRecord(const UserData& asset) {
    const auto stored = Read<UserCustomData>(Settings::SaveFile_userPrg);
    // Cloned, so that changes to the player's record never reach `InitData`.
    return stored ? stored : BinarySerializer::Clone(asset.InitData);
}

}  // namespace

void UserData::SaveData() {
    // A file that this run could not read is left as it is, and what it holds stays unknown.
    if (!BinarySerializer::Serialize(*CachedData, SaveFolder() / Settings::SaveFile_userPrg)) return;
    // Copied only after the write: if that throws, the earlier copy stays.
    DiskStorageProgress = BinarySerializer::Clone(*CachedData);
}

void UserData::Refresh() {
    DiskStorageProgress = ReadUserRecord(*this);
    CachedData = BinarySerializer::Clone(*DiskStorageProgress);
}

// The lambda returns `CachedData` as it is when called, so it follows the pointer that
// `ReloadUserPrg` replaces.
DataManager::DataManager(UserData& userDataSO, const SoundsData* sounds, const FxsData* effects)
    : Ref_customData([asset = Handle(&userDataSO)] { return asset->CachedData; }), _userDataSO(&userDataSO) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(SaveFolder(), reportedByTheFirstWrite);
    if (const auto stored = Read<PhaseData>(Settings::SaveFile_phasePrg)) _phaseData = *stored;
    if (const auto stored = Read<CorvelFramework::SettingsData>(Settings::SaveFile_settings)) _settData = *stored;
    ReloadUserPrg();

    if (sounds) SoundManager::Instance()->Activate(*sounds);
    if (effects) FxManager::Instance()->Activate(*effects);
}

void DataManager::SavePhasePrg() const {
    Write(_phaseData, Settings::SaveFile_phasePrg, "PhaseProgrss");
}

void DataManager::SaveUserPrg() const {
    Write(*_userDataSO->CachedData, Settings::SaveFile_userPrg, "UserProgrss");
}

void DataManager::ReloadUserPrg() {
    _userDataSO->CachedData = ReadUserRecord(*_userDataSO);
    Log::Info("{}UserProgress {} from disk", _debugTitle, _debug_read);
}

void DataManager::SaveSettings() const {
    Write(_settData, Settings::SaveFile_settings, "SETTINGS");
}

void DataManager::KillSavedData() {
    // The records in memory are untouched, so a later save can bring the files back.
    for (const auto name : {Settings::SaveFile_phasePrg, Settings::SaveFile_userPrg, Settings::SaveFile_settings}) {
        Files::Delete(SaveFolder() / name);
    }
}

}  // namespace CorvelFramework
