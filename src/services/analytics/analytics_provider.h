#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"
#include "sdk/parameters.h"

namespace Vinteral {

using EventParameters = engine::OrderedMap<std::string, std::variant<int, float, std::string>>;

/// Each value in its text form, as the outside services take them.
sdk::Parameters AsText(const std::optional<EventParameters>& parameters);

/// Passes events on to one analytics backend.
class AnalyticsProvider : public engine::Tracked {
public:
    virtual void NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) = 0;
};

class AppAnalyticsWrapper final : public AnalyticsProvider {
public:
    void NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) override;
};

class AttributionWrapper final : public AnalyticsProvider {
public:
    void NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) override;
};

/// Not registered in this game: its senders make their design events themselves.
class DesignEventsWrapper final : public AnalyticsProvider {
public:
    void NewEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) override;
};

}  // namespace Vinteral
