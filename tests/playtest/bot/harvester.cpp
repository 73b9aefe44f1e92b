/*
 * Walks the classic round: towards prey while some fits in the store, otherwise to the converter.
 * Land is rebuilt for a turn from the player's position and the gates, and routes walks between
 * yard and fields through the gates. It looks up the player unchecked, so IsPlaying has to come
 * first. BoostTaker uses the same Land for its single trip to a booster.
 */
#include "playtest/bot/harvester.h"

#include "classic/boosters/ad_booster_place.h"
#include "classic/enemies/enemy_ctrl.h"
#include "classic/player/player_ctrl.h"
#include "classic/scene/game_context.h"
#include "classic/structures/converter_hub.h"
#include "classic/structures/gate.h"
#include "engine/scene/scenes.h"
#include "playtest/bot/forager.h"

namespace playtest {

using namespace engine;
using namespace Tarvenhold::Classic;

namespace {

constexpr float kLingerDistance = 1.7F;
constexpr float kGateApproach = 1.5F;
/// Beside the machine in the middle of the converter's pad, and off the pad.
constexpr float kOnConverter = 2.1F;
constexpr float kOffConverter = 3.2F;

/// The land as the bot knows it: a yard, and a field behind each of the gates, which face outwards.
class Land {
public:
    Land() : player(Scenes::Find<PlayerCtrl>()->Position()), gates(Scenes::FindAll<Gate>()) {}

    float DistanceTo(Vec3 point) const { return Length(Flat(point - player)); }

    /// The gate's place in the scene's order; -1 for the yard.
    int FieldOf(Vec3 point) const {
        for (int i = 0; i < std::ssize(gates); ++i) {
            const Node& gate = gates[i]->GetNode();
            // A point in front of several gates belongs to the first of them in the list.
            if (Dot(point - gate.Position(), gate.Forward()) > 0) return i;
        }
        return -1;
    }

    bool IsOpen(int field) const { return field < 0 || gates[field]->IsOpen(); }

    bool WalkTo(Vec3 goal, float tilt = 1) const {
        return SteerAlong(Normalized(Flat(NextStop(goal) - player)) * tilt);
    }

private:
    Vec3 NextStop(Vec3 goal) const {
        const int here = FieldOf(player);
        if (here == FieldOf(goal)) return goal;

        // From the yard it is the goal's gate; from a field it is that field's own, so a walk
        // between two fields passes through the yard.
        const Node& gate = gates[here < 0 ? FieldOf(goal) : here]->GetNode();
        const Vec3 through = gate.Forward() * (here < 0 ? kGateApproach : -kGateApproach);
        const bool isLinedUp = std::abs(Dot(player - gate.Position(), gate.Right())) < 1;
        // When the player is a unit or more off the gate's axis, it first heads for a point 1.5 in
        // front of the opening on its own side, or it would run into the gate's side.
        return gate.Position() + (isLinedUp ? through : -through);
    }

    Vec3 player;
    std::vector<Gate*> gates;
};

bool IsPlaying() {
    return GameContext::HasInstance() && Scenes::Find<PlayerCtrl>();
}

const EnemyCtrl* FindPrey(const Land& land) {
    const auto rank = [&](const EnemyCtrl* enemy) {
        // Pairs compare by field first: field 2 gives -2 and beats the yard's 1, whatever the
        // distance. Within one field the nearest wins.
        return std::pair(-land.FieldOf(enemy->Position()), land.DistanceTo(enemy->Position()));
    };
    const EnemyCtrl* best = nullptr;
    for (const EnemyCtrl* enemy : Scenes::FindAll<EnemyCtrl>()) {
        const bool fits = GameContext::Instance().Player().store->CanStore(enemy->SizeInStore());
        if (!fits || enemy->IsDead() || !land.IsOpen(land.FieldOf(enemy->Position()))) continue;
        if (!best || rank(enemy) < rank(best)) best = enemy;
    }
    return best;
}

}  // namespace

bool Harvester::Act(const Onlooker&) {
    if (!IsPlaying()) return false;
    const Land land;
    if (const EnemyCtrl* prey = FindPrey(land)) {
        isSteppingOff = false;
        return land.WalkTo(prey->Position(), land.DistanceTo(prey->Position()) < kLingerDistance ? 0.3F : 1);
    }

    const Vec3 converter = Scenes::Find<ConverterHub>()->GetNode().Position();
    // Two limits keep it from dithering at the edge: stepping off begins below 2.1 and lasts until
    // 3.2, so at 2.5 it goes on in whichever direction it was heading.
    isSteppingOff = land.DistanceTo(converter) < (isSteppingOff ? kOffConverter : kOnConverter);
    return land.WalkTo(isSteppingOff ? Vec3() : converter);
}

bool BoostTaker::Act(const Onlooker& screen) {
    if (hasWatched || !IsPlaying()) return false;
    hasWatched = TryTap(screen, "WatchForBoost");
    // A widget that is there but cannot be tapped yet still uses the turn, so the player waits for
    // it.
    if (hasWatched || screen.Find("WatchForBoost")) return true;
    // It gets its bearings first.
    if (GameContext::Instance().Player().playerLevel->Level() < 2) return false;

    for (const ADBoosterPlace* place : Scenes::FindAll<ADBoosterPlace>()) {
        if (place->Booster() && place->IsOpen()) return Land().WalkTo(place->GetNode().Position());
    }
    return false;
}

}  // namespace playtest
