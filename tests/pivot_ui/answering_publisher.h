#pragma once

#include "sdk/offline/offline_publisher.h"

namespace test {

/// A publisher that reports every rewarded ad as earned, as one may that shows the ads itself.
struct AnsweringPublisher final : sdk::OfflinePublisher {
    void ShowRewarded(std::string_view /*placement*/, engine::Delegate<void(bool)> result) override { result(true); }
};

}  // namespace test
