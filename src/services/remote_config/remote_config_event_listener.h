#pragma once

#include "engine/content/event_list.h"
#include "engine/scene/component.h"
#include "services/remote_config/remote_config_entry.h"

namespace Vinteral {

struct RemoteConfigResponse {
    std::string ExpectedValue;
    RemoteConfigType ExpectedType = RemoteConfigType::Int;
    engine::EventList OnValueMatched;
    ENGINE_FIELDS(RemoteConfigResponse, ExpectedValue, ExpectedType, OnValueMatched)
};

/// Lets a scene react to one remote value: raises the first response of the same type and value, or else OnDefault.
class RemoteConfigEventListener final : public engine::Component {
public:
    /// Runs at the listener's start, and can be wired to an event.
    void UpdateRemoteConfig();

    Vinteral::RemoteConfigKey RemoteConfigKey{};
    std::string DefaultValue;
    RemoteConfigType ValueType = RemoteConfigType::Int;
    std::vector<RemoteConfigResponse> Responses;
    engine::EventList OnDefault;
    std::string LastReceivedValue;

private:
    void Start() override { UpdateRemoteConfig(); }
    void Respond(const std::string& text) const;

    ENGINE_FIELDS(RemoteConfigEventListener, RemoteConfigKey, DefaultValue, ValueType, Responses, OnDefault)
};

}  // namespace Vinteral
