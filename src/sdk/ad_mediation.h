#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/service.h"

namespace sdk {

struct AdError {
    std::string message;
};

/// The ads of one format. Each notification carries the ad unit, and goes to the handlers that were subscribed when
/// it began, in their order.
class AdFormat {
public:
    virtual ~AdFormat() = default;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    engine::Event<const std::string&> loaded;
    engine::Event<const std::string&, const AdError&> loadFailed;
    engine::Event<const std::string&> displayed;
    engine::Event<const std::string&, const AdError&> displayFailed;
    engine::Event<const std::string&> clicked;
    engine::Event<const std::string&> rewardReceived;
    engine::Event<const std::string&> revenuePaid;
    engine::Event<const std::string&> hidden;
};

/// The ad-mediation service.
class AdMediation : public Service<AdMediation> {
public:
    virtual void Initialize() = 0;
    virtual AdFormat& Interstitial() = 0;
    virtual AdFormat& Rewarded() = 0;

    /// Answers Initialize, with true on success.
    engine::Event<bool> initialized;
};

}  // namespace sdk
