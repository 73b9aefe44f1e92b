#pragma once

#include "engine/content/asset.h"
#include "framework/helpers/ref.h"
#include "framework/saves/user_custom_data.h"

namespace CorvelFramework {

class FxsData;
class SoundsData;

struct PhaseData final {
    int IndexOfCurrectLevel = 0;
    int GameLaunchCount = 0;
    ENGINE_STORED("CorvelFramework.Managers.DataManaging.PhaseData", IndexOfCurrectLevel, GameLaunchCount)
};

struct SettingsData final {
    bool SoundsOn = true;
    bool VibroOn = true;
    ENGINE_STORED("CorvelFramework.Managers.DataManaging.SettingsData", SoundsOn, VibroOn)
};

/// Holds the user record. Modules may keep the old one when it is replaced.
class UserData final : public engine::Asset {
public:
    void SaveData();
    void Refresh();

    /// What a new player starts with.
    UserCustomData InitData;
    std::shared_ptr<UserCustomData> CachedData = std::make_shared<UserCustomData>();
    /// The last record known to be on disk.
    std::shared_ptr<UserCustomData> DiskStorageProgress;
};

using UserRecordRef = Dravik::Ref<std::shared_ptr<UserCustomData>>;

/// Reads the framework's three files, and writes each when told to. A damaged file is reported and kept aside, and a
/// failed write is a warning: neither stops the game.
class DataManager final {
public:
    /// Also activates the managers whose collections are given.
    DataManager(UserData& userDataSO, const SoundsData* sounds, const FxsData* effects);

    PhaseData& InternalData() { return _phaseData; }
    CorvelFramework::SettingsData& SettingsData() { return _settData; }

    void SavePhasePrg() const;
    void SaveUserPrg() const;
    void ReloadUserPrg();
    void SaveSettings() const;
    static void KillSavedData();

    const UserRecordRef Ref_customData;

private:
    engine::Handle<UserData> _userDataSO;
    PhaseData _phaseData;
    CorvelFramework::SettingsData _settData;
};

}  // namespace CorvelFramework
