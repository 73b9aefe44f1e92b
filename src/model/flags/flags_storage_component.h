#pragma once

#include "events/local/les_do_event_selector.h"
#include "events/local/les_listener_base.h"

namespace Tarvenhold {

/// Sets or clears one flag when its event arrives.
struct FlagsStorageContainer final : Oxa::LESContainerBase {
    enum class Actions { SetFlag, RemoveFlag };
    ENGINE_NESTED_ENUM(Actions, SetFlag, RemoveFlag)

    void OnHashEventCode() override;

    int SaveKeyCode = 0;

    Actions action = Actions::SetFlag;
    /// The flag's name, for the whole game.
    std::string saveKey;
    /// What brings the flagged look back.
    std::vector<Oxa::LESDoEventSelector> onStartEvents;
    ENGINE_FIELDS(FlagsStorageContainer, action, saveKey, onStartEvents)
};

/// Remembers changes to its object across runs, and replays them when its hub starts.
class FlagsStorageComponent final : public Oxa::LESListenerBase<FlagsStorageContainer> {
public:
    /// After the listeners that the replay is for.
    int InitializeOrder() const override { return 100; }

private:
    void OnInitialize() override;
    void OnLocalEventRecieved(FlagsStorageContainer& container) override;
};

}  // namespace Tarvenhold
