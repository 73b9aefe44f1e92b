/*
 * Readies an item for a new flight on activation, with a fresh random spin axis.
 */
#include "toolkit/spread/spread_item.h"

#include "engine/math/random.h"

namespace Oxa::inline ItemsSpread {

using namespace engine;

void SpreadItem::OnActivated() {
    t = 0;
    forceDoneInNextUpdate = false;
    rotateDir = Random().InsideUnitSphere();
}

}  // namespace Oxa::inline ItemsSpread
