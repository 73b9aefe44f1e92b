#pragma once

#include <memory>
#include <vector>

#include "toolkit/spread/spread_context.h"

namespace Oxa::inline ItemsSpread {

/// The half of `ItemsSpreadBase` that is the same for every kind of item.
class SpreadRunner : public engine::Component {
public:
    /// False when no spread has this id.
    virtual bool StopSpread(std::uint64_t id, bool waitForItemsDone);
    virtual void StopAllSpreads(bool waitForItemsDone);

    /// Items hang in place and timers stand still; spreads that are over still leave.
    bool isPaused = false;

protected:
    /// Starts a spread for the caller to complete, or warns and gives null.
    SpreadContext* Begin(engine::Handle<engine::Node> endPoint, std::shared_ptr<const FlightSettings> settings,
                         engine::Handle<SpreadItemsTable> items, const OverrideSettings& overrideSettings);

private:
    void FixedUpdate() override;

    std::uint64_t nextSpreadID = 0;
    /// In the order of starting.
    std::vector<std::unique_ptr<SpreadContext>> spreadsList;

    engine::Handle<engine::Node> defaultSpawnTransform;
    ENGINE_FIELDS(SpreadRunner, isPaused, defaultSpawnTransform)
};

}  // namespace Oxa::inline ItemsSpread
