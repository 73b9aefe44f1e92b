/*
 * Reads one key from the RemoteConfigService and turns the text into an event for the scene.
 * UpdateRemoteConfig fetches and stores the text, then Respond converts it and looks for a
 * matching response. The service has to exist by then, or no event is raised.
 */
#include "services/remote_config/remote_config_event_listener.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "services/remote_config/remote_config_service.h"

namespace Vinteral {

using namespace engine;

namespace {

constexpr std::string_view kTag = "[RemoteConfigEventListener]";

std::optional<RemoteConfigValue> Convert(const std::string& text, RemoteConfigType type) {
    if (!IsDefined(type)) Log::Error("{} Unsupported type: {}", kTag, EnumName(type));
    return ParseRemoteValue(text, type);
}

}  // namespace

void RemoteConfigEventListener::UpdateRemoteConfig() {
    const Handle<RemoteConfigService> service = RemoteConfigService::Instance();
    if (!service) return Log::Warning("{} RemoteConfigService is not initialized.", kTag);

    LastReceivedValue = service->GetConfigValue<std::string>(RemoteConfigKey);
    // An empty text, which is also what a key without an entry gives, falls back to this
    // listener's own default.
    if (LastReceivedValue.empty()) LastReceivedValue = DefaultValue;
    Log::Info("{} Remote config '{}' = {}", kTag, EnumName(RemoteConfigKey), Printable(LastReceivedValue));
    Respond(LastReceivedValue);
}

void RemoteConfigEventListener::Respond(const std::string& text) const {
    const std::optional<RemoteConfigValue> value = Convert(text, ValueType);
    if (!value) {
        Log::Warning("{} Failed to convert value '{}' to type {}. Invoking default event.", kTag, Printable(text),
                     EnumName(ValueType));
        return OnDefault();
    }
    for (const RemoteConfigResponse& response : Responses) {
        // Variants are equal only with the same alternative, so "1" as Int does not match "1" as
        // Float. An expected value that does not parse gives nothing and never matches.
        if (Convert(response.ExpectedValue, response.ExpectedType) != value) continue;
        Log::Info("{} Matched value: {}. Invoking associated event.", kTag, Printable(text));
        return response.OnValueMatched();
    }
    Log::Info("{} Value '{}' did not match any expected values. Invoking default event.", kTag, Printable(text));
    OnDefault();
}

}  // namespace Vinteral
