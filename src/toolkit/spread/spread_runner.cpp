/*
 * Keeps the list of running spreads, starts them with contexts taken from a pool and steps them on
 * each fixed update. Stopping a spread only changes its state and its items; FixedUpdate alone
 * takes entries out of the list, so indices stay valid while hooks start or stop spreads.
 */
#include "toolkit/spread/spread_runner.h"

#include <algorithm>

#include "toolkit/pool/classic_pool.h"

namespace Oxa::inline ItemsSpread {

using namespace engine;

namespace {

const char* WhatIsMissing(const Node* endPoint, const FlightSettings* settings, const SpreadItemsTable* items) {
    if (!endPoint) return "endPoint Transform is null.";
    if (!settings) {
        return "spread setting is null. You should check the default settings in the inspector or your reference to "
               "SpreadSetting in the input arguments RunSpread method.";
    }
    return items ? nullptr : "defaut or overridden SpreadItemsSO is null. You should check insprector.";
}

}  // namespace

SpreadContext* SpreadRunner::Begin(Handle<Node> endPoint, std::shared_ptr<const FlightSettings> settings,
                                   Handle<SpreadItemsTable> items, const OverrideSettings& overrideSettings) {
    if (const char* missing = WhatIsMissing(endPoint.Get(), settings.get(), items.Get())) {
        Log::Warning("ItemsSpreadBase - Can't start spread because {}", missing);
        return nullptr;
    }
    SpreadContext& spread = *spreadsList.emplace_back(ClassicPool<SpreadContext>::GetItem());
    // Counting up before the assignment makes the first id 1, which leaves 0 as the id of an idle
    // context.
    spread.spreadID = ++nextSpreadID;
    spread.overrideSettings = overrideSettings;
    spread.spreadEndTimeLeft =
        overrideSettings.overrideSpreadLifetime ? overrideSettings.spreadLifetime : settings->spreadDuration;
    spread.itemsPrefabsSO = items;
    spread.settings = std::move(settings);
    spread.endTransform = endPoint;
    // The list holds contexts by pointer, so this address survives growth of the list, until
    // FixedUpdate removes the spread.
    return &spread;
}

bool SpreadRunner::StopSpread(std::uint64_t id, bool waitForItemsDone) {
    const auto found = std::ranges::find(spreadsList, id, &SpreadContext::spreadID);
    if (found == spreadsList.end()) return false;
    (*found)->Disable(waitForItemsDone);
    return true;
}

void SpreadRunner::StopAllSpreads(bool waitForItemsDone) {
    // By index, here and below: a hook may start a further spread.
    for (std::size_t i = 0, count = spreadsList.size(); i < count; ++i) spreadsList[i]->Disable(waitForItemsDone);
}

void SpreadRunner::FixedUpdate() {
    // Size and element are read afresh each time, because a hook may append a spread; that one is
    // then reached in this same pass.
    for (std::size_t i = 0; i < spreadsList.size();) {
        if (!isPaused) spreadsList[i]->Step(defaultSpawnTransform.Get());
        if (!spreadsList[i]->CheckComplete()) {
            ++i;
            continue;
        }
        // Moved out first, so the context has left the list before its items go back to their
        // pool.
        std::unique_ptr<SpreadContext> over = std::move(spreadsList[i]);
        spreadsList.erase(spreadsList.begin() + i);
        over->Reset();
        ClassicPool<SpreadContext>::ReturnObject(std::move(over));
    }
}

}  // namespace Oxa::inline ItemsSpread
