/*
 * Hands the group to each listed booster at creation, then hides or shows the others around the
 * one in use.
 */
#include "pivot/interactive/boosters_group.h"

#include "pivot/interactive/stat_booster.h"
#include "toolkit/utils/objects_utils.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void BoostersGroup::OnCreate() {
    for (const Handle<StatBooster>& booster : boostersList) {
        if (booster) booster->SetGroup(this);
    }
}

void BoostersGroup::Collect() {
    Oxa::ObjectsUtils::ClearAndCollectObjects<StatBooster>(GetNode(), boostersList);
}

void BoostersGroup::SetActiveBooster(const StatBooster* activeBooster) const {
    for (const Handle<StatBooster>& booster : boostersList) {
        // The active booster itself is left untouched. With null, every listed one that still
        // exists is switched on.
        if (booster && booster != activeBooster) booster->GetNode().SetActive(!activeBooster);
    }
}

}  // namespace Tarvenhold::Pivot
