/*
 * Keeps one text entry per key and swaps its default for the remote value once the SDK has it.
 * OnCreate fills the entries with defaults, then Start runs a coroutine that polls the SDK in
 * timed attempts, with a growing delay between them. The SDK's own notice can also bring the
 * values in, through a flag shared with the coroutine. Update watches that flag and the attempt
 * count, and raises the ready event once.
 */
#include "services/remote_config/remote_config_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/storage/parse.h"
#include "sdk/analytics.h"

namespace Vinteral {

using namespace engine;

namespace {

template <class T>
T ConvertValue(const std::string& value, const std::string& defaultValue) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Text is given as it stands, even when empty; the default is not consulted.
        return value;
    } else {
        if (const std::optional<T> parsed = ParseText<T>(value)) return *parsed;
        const char* typeName = std::is_same_v<T, int> ? "Int32" : std::is_same_v<T, float> ? "Single" : "Boolean";
        Log::Error("Conversion failed for value '{}' to type {}. Returning default value.", Printable(value), typeName);
        // The default is text too and may itself fail to parse, in which case the result is zero
        // or false.
        return ParseText<T>(defaultValue).value_or(T{});
    }
}

}  // namespace

bool RemoteConfigService::IsRemoteConfigsReady() const {
    return _currentRetryAttempts >= MinRetryAttempts || _isRemoteConfigsInitializedFromSdk;
}

template <class T>
T RemoteConfigService::GetConfigValue(RemoteConfigKey key) const {
    const auto entry = std::ranges::find(_configEntries, key, &RemoteConfigEntry::Key);
    if (entry != _configEntries.end()) return ConvertValue<T>(entry->CurrentValue, entry->DefaultValue);
    Log::Warning("Remote Config with key '{}' not found. Ensure that all RemoteConfigKeys are populated.",
                 EnumName(key));
    return T{};
}

// The template's body is visible only in this file, so another type needs its own line here to
// link.
template int RemoteConfigService::GetConfigValue(RemoteConfigKey) const;
template float RemoteConfigService::GetConfigValue(RemoteConfigKey) const;
template bool RemoteConfigService::GetConfigValue(RemoteConfigKey) const;
template std::string RemoteConfigService::GetConfigValue(RemoteConfigKey) const;

void RemoteConfigService::OnCreate() {
    if (!ClaimInstance()) return;
    // This replaces the entry list, so it has to come before the defaults are copied into it.
    ValidateAndPopulateConfigEntries();
    SetDefaultValues();
}

void RemoteConfigService::Start() {
    sdk::Analytics::Instance().remoteConfigUpdated.Add(this, &RemoteConfigService::OnRemoteConfigsUpdated);
    StartRoutine(TryLoadRemoteConfigs());
}

void RemoteConfigService::Update() {
    // The exchange runs only once the service is ready, so the flag is not spent early. Values
    // that arrive after the defaults were declared ready change the entries without a second
    // event.
    if (IsRemoteConfigsReady() && !std::exchange(_isRemoteConfigsReadyEventTriggered, true)) _remoteConfigsReady();
}

/// Leaves exactly one entry for each key, in the keys' order.
void RemoteConfigService::ValidateAndPopulateConfigEntries() {
    std::vector<RemoteConfigEntry> entries;
    for (const RemoteConfigKey key : EnumValues<RemoteConfigKey>()) {
        // Among duplicates the first entry wins, and a key without one gets an entry of type Int
        // with an empty default.
        const auto first = std::ranges::find(_configEntries, key, &RemoteConfigEntry::Key);
        entries.push_back(first != _configEntries.end() ? *first : RemoteConfigEntry{.Key = key});
    }
    _configEntries = std::move(entries);
}

void RemoteConfigService::SetDefaultValues() {
    for (RemoteConfigEntry& entry : _configEntries) {
        entry.CurrentValue = entry.DefaultValue;
        Log::Info("[Remote Configs] '{}' default value set: {}", EnumName(entry.Key), Printable(entry.DefaultValue));
    }
}

Routine RemoteConfigService::TryLoadRemoteConfigs() {
    for (float delay = 0;;) {
        co_await Attempt();
        if (sdk::Analytics::Instance().IsRemoteConfigReady()) break;

        Log::Warning("[Remote Configs] Attempt #{} failed: Remote Configs did not load within {} seconds.",
                     _currentRetryAttempts, _attemptTimeout);
        if (_currentRetryAttempts > _maxRetryAttempts) {
            Log::Error("[Remote Configs] Max retry attempts reached. Remote Configs failed to load.");
            co_return;
        }
        // With the field defaults the waits are 2 s, then 2 * 2 = 4 s, and so on. An initial delay
        // of 0 stays 0, so attempts then follow without a wait.
        delay = delay == 0 ? _initialRetryDelay : delay * _delayMultiplier;
        if (delay > 0) {
            Log::Info("[Remote Configs] Waiting {} seconds before retry attempt #{}", delay, _currentRetryAttempts + 1);
            co_await Seconds(delay);
        }
    }
    _isRemoteConfigsInitializedFromSdk = true;
    Log::Info("[Remote Configs] Loaded successfully!");
    UpdateConfigEntries();
}

Routine RemoteConfigService::Attempt() {
    // The count goes up inside this log call's arguments, and both readiness and the retry limit
    // depend on it, so the call cannot simply be removed.
    Log::Info("[Remote Configs] Attempt #{}: Waiting for Remote Configs (per-attempt timeout: {}s)...",
              ++_currentRetryAttempts, _attemptTimeout);
    for (float waited = 0; !sdk::Analytics::Instance().IsRemoteConfigReady() && waited < _attemptTimeout;) {
        waited += Time::Delta();
        co_await NextFrame();
    }
}

void RemoteConfigService::OnRemoteConfigsUpdated() {
    // Once the flag is set, here or by the loading routine, later notices leave the entries
    // unchanged.
    if (std::exchange(_isRemoteConfigsInitializedFromSdk, true)) return;
    Log::Info("Remote Configs updated!");
    UpdateConfigEntries();
}

void RemoteConfigService::UpdateConfigEntries() {
    for (RemoteConfigEntry& entry : _configEntries) {
        const std::string key = EnumName(entry.Key);
        entry.CurrentValue = sdk::Analytics::Instance().RemoteValue(key, entry.DefaultValue);
        Log::Info("Remote Config '{}' = {}", key, Printable(entry.CurrentValue));
    }
}

}  // namespace Vinteral
