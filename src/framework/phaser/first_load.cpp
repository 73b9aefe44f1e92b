/*
 * Keeps the identities of the holders in one static set; since only living ones count, a holder
 * destroyed without `Release` stops blocking the load.
 */
#include "framework/phaser/first_load.h"

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "engine/core/statics.h"

namespace CorvelFramework::FirstLoad {

using namespace engine;

namespace {

struct Holders : OrderedSet<Identity> {};

}  // namespace

void Hold(const Tracked& holder) {
    Static<Holders>().insert(holder.GetIdentity());
}

void Release(const Tracked& holder) {
    Static<Holders>().erase(holder.GetIdentity());
}

bool IsHeld() {
    return std::ranges::any_of(Static<Holders>(), &Identity::IsAlive);
}

}  // namespace CorvelFramework::FirstLoad
