#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "sdk/parameters.h"
#include "sdk/service.h"

namespace sdk {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
ENGINE_ENUM(ProgressionStatus, Start, Complete, Fail)

/// The analytics service: design and progression events, and the remote configuration.
class Analytics : public Service<Analytics> {
public:
    virtual void Initialize() = 0;

    /// The name is a path joined by colons.
    virtual void DesignEvent(std::string_view name, std::optional<float> value = std::nullopt) = 0;
    virtual void DesignEventWithFields(std::string_view name, const Parameters& customFields) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression, int score) = 0;

    virtual bool IsRemoteConfigReady() const = 0;
    virtual std::string RemoteValue(std::string_view key, std::string_view fallback) const = 0;

    engine::Event<> remoteConfigUpdated;
};

}  // namespace sdk
