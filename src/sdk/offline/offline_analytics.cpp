/*
 * Writes the events and settings of three services to the log, each under its service's name. Only
 * the analytics part keeps state: Initialize starts a routine that waits for a connection, marks
 * the remote configuration ready and announces it. From then on RemoteValue looks keys up in place
 * of answering with the fallback.
 */
#include "sdk/offline/offline_analytics.h"

#include "engine/core/text.h"
#include "engine/scene/app.h"
#include "sdk/offline/stand_in.h"

namespace sdk {

using namespace engine;

namespace {

constexpr std::string_view kAnalytics = "analytics";
constexpr std::string_view kAppAnalytics = "app-analytics";
constexpr std::string_view kAttribution = "attribution";
constexpr float kFetchSeconds = 0.1F;

}  // namespace

void OfflineAnalytics::Initialize() {
    LogCall(kAnalytics, "initialize");
    RunInBackground(FetchRemoteConfig());
}

Routine OfflineAnalytics::FetchRemoteConfig() {
    // The wait comes before the first check, so even an online device gets its answer after the
    // call. If the connection returns 0.25 seconds in, the checks near 0.1 and 0.2 fail and the
    // one near 0.3 succeeds.
    do {
        co_await UnscaledSeconds(kFetchSeconds);
    } while (!App::IsOnline());
    // Set before the event is raised, so that handlers reading RemoteValue already get the
    // configured values.
    isRemoteConfigReady = true;
    LogCall(kAnalytics, "remote-config-updated");
    remoteConfigUpdated.RaiseGuarded();
}

std::string OfflineAnalytics::RemoteValue(std::string_view key, std::string_view fallback) const {
    // The fallback serves two cases: the configuration is not ready yet, or it has no value for
    // the key.
    return (isRemoteConfigReady ? RemoteFileValue(key) : std::nullopt).value_or(std::string(fallback));
}

void OfflineAnalytics::DesignEvent(std::string_view name, std::optional<float> value) {
    // A missing value is logged as no parameter at all, which keeps it distinct from a value of 0.
    LogCall(kAnalytics, "design", name, value ? Parameters{{"value", ToText(*value)}} : Parameters{});
}

void OfflineAnalytics::DesignEventWithFields(std::string_view name, const Parameters& customFields) {
    LogCall(kAnalytics, "design", name, customFields);
}

void OfflineAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view progression, int score) {
    LogCall(kAnalytics, "progression", progression, {{"status", EnumName(status)}, {"score", std::to_string(score)}});
}

void OfflineAppAnalytics::CheckAndFixDependencies(Delegate<void(DependencyStatus)> answer) {
    LogCall(kAppAnalytics, "check-dependencies");
    // The answer comes inside the call, so whatever the delegate uses must be ready before the
    // caller asks.
    answer(DependencyStatus::Available);
}

void OfflineAppAnalytics::SetCollectionEnabled(bool enabled) {
    LogCall(kAppAnalytics, "collection", {}, {{"enabled", BoolText(enabled)}});
}

void OfflineAppAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    LogCall(kAppAnalytics, "event", name, parameters);
}

// The key's parameter is left unnamed and unused, so that only the app id reaches the log.
void OfflineAttribution::Initialize(std::string_view /*developerKey*/, std::string_view appId) {
    LogCall(kAttribution, "initialize", {}, {{"appId", std::string(appId)}});
}

void OfflineAttribution::Start() {
    LogCall(kAttribution, "start");
}

void OfflineAttribution::SetDebug(bool isDebug) {
    LogCall(kAttribution, "debug", {}, {{"enabled", BoolText(isDebug)}});
}

void OfflineAttribution::SendEvent(std::string_view name, const Parameters& values) {
    LogCall(kAttribution, "event", name, values);
}

}  // namespace sdk
