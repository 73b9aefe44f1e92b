#pragma once

#include <string_view>

#include "sdk/parameters.h"
#include "sdk/service.h"

namespace sdk {

/// The attribution service.
class Attribution : public Service<Attribution> {
public:
    /// The developer key is a secret: it must never reach a log.
    virtual void Initialize(std::string_view developerKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void SendEvent(std::string_view name, const Parameters& values = {}) = 0;
};

}  // namespace sdk
