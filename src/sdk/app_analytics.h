#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "sdk/parameters.h"
#include "sdk/service.h"

namespace sdk {

enum class DependencyStatus { Available, Missing, Disabled, OutOfDate };
ENGINE_ENUM(DependencyStatus, Available, Missing, Disabled, OutOfDate)

/// The app-analytics service, which also reports crashes.
class AppAnalytics : public Service<AppAnalytics> {
public:
    /// The answer may come inside the call or on a later frame.
    virtual void CheckAndFixDependencies(engine::Delegate<void(DependencyStatus)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters = {}) = 0;
};

}  // namespace sdk
