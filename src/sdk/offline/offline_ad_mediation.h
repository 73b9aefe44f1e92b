/*
 * Implements both ad formats with one class, told apart by a flag given at construction. The
 * mediation object owns the two, so the references it hands out last only as long as it does.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/routine.h"
#include "sdk/ad_mediation.h"

namespace sdk {

/// Serves the placeholder card as an ad. It never answers inside a call.
class OfflineAdFormat final : public AdFormat, public engine::Tracked {
public:
    explicit OfflineAdFormat(bool isRewarded) : isRewarded(isRewarded) {}

    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return readyUnits.contains(unit); }
    void Show(const std::string& unit) override;

private:
    engine::Routine FinishLoad(std::string unit);
    engine::Routine FailShow(std::string unit, AdError error);
    void OnClosed(const std::string& unit, bool wasWatched);
    void Notify(const engine::Event<const std::string&>& event, std::string_view what, const std::string& unit) const;
    void Report(std::string_view what, const std::string& unit) const;

    // Chooses the format's name in the log, and whether a watched ad gives a reward.
    const bool isRewarded;
    // Units whose load has been asked for and not yet answered.
    engine::OrderedSet<std::string> loadingUnits;
    // Units that can each be shown once. A unit may also be in loadingUnits while it is being
    // reloaded.
    engine::OrderedSet<std::string> readyUnits;
};

class OfflineAdMediation final : public AdMediation {
public:
    void Initialize() override;
    AdFormat& Interstitial() override { return interstitial; }
    AdFormat& Rewarded() override { return rewarded; }

private:
    engine::Routine FinishInitializing();

    OfflineAdFormat interstitial{false};
    OfflineAdFormat rewarded{true};
};

}  // namespace sdk
