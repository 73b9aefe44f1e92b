#pragma once

#include "engine/content/event_list.h"
#include "services/one_per_run.h"
#include "services/remote_config/remote_config_entry.h"

namespace Vinteral {

/// The few values that the remote configuration may override. It is ready when they have arrived or, with the
/// defaults, when the second attempt to load them starts, so the game never waits long.
class RemoteConfigService final : public OnePerRun<RemoteConfigService> {
public:
    static constexpr int MinRetryAttempts = 2;

    bool IsRemoteConfigsReady() const;

    /// For int, float, bool and std::string. A value that does not parse gives an error and the entry's default.
    template <class T>
    T GetConfigValue(RemoteConfigKey key) const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void ValidateAndPopulateConfigEntries();
    void SetDefaultValues();
    engine::Routine TryLoadRemoteConfigs();
    engine::Routine Attempt();
    void OnRemoteConfigsUpdated();
    void UpdateConfigEntries();

    float _attemptTimeout = 1;
    int _maxRetryAttempts = 3;
    float _initialRetryDelay = 2;
    float _delayMultiplier = 2;
    engine::EventList _remoteConfigsReady;
    std::vector<RemoteConfigEntry> _configEntries;
    ENGINE_FIELDS(RemoteConfigService, _attemptTimeout, _maxRetryAttempts, _initialRetryDelay, _delayMultiplier,
                  _remoteConfigsReady, _configEntries)

    int _currentRetryAttempts = 0;
    bool _isRemoteConfigsInitializedFromSdk = false;
    bool _isRemoteConfigsReadyEventTriggered = false;
};

}  // namespace Vinteral
