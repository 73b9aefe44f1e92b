/*
 * Steers the player by adding a pull towards the best food to a push away from bigger creatures.
 * Distances are measured in player sizes, so behaviour scales with growth. Pursue and IsStuck keep
 * timers between turns: one drops food that brings no progress, the other overrides everything
 * with a short detour. IsInSight and SteerAlong also serve the other habits.
 */
#include "playtest/bot/forager.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/spawn/spawn_enemies_planner.h"
#include "playtest/hand.h"
#include "toolkit/services_storage.h"

namespace playtest {

using namespace engine;
using namespace Tarvenhold::Pivot;

namespace {

// In the player's own sizes.
constexpr float kDangerDistance = 4;
constexpr float kLingerDistance = 1.8F;

}  // namespace

bool Forager::Act(const Onlooker&) {
    const auto player = Oxa::ServicesStorage::GetService<PlayerCtrl>();
    const auto planner = SpawnEnemiesPlanner::Instance();
    if (!player || !planner) return false;

    if (IsStuck(player->Position(), player->LossyScale().y)) return SteerAlong(Euler(0, detourAngle, 0) * kForward);

    Edible food;
    Vec3 toFood;
    Vec3 fromDanger;
    float bestWorth = 0;
    for (const auto& edible : planner->StageObjects()) {
        if (!edible || !edible->IsAlive() || edible->GetNode().Parent()) continue;
        const Vec3 way = Flat(edible->Position() - player->Position()) / player->LossyScale().y;
        const float distance = Length(way);
        if (edible->Tier() > player->Tier()) {
            const float berth = edible->IsAttacker() ? kDangerDistance : kLingerDistance;
            // The push fades to 0 at the edge of the berth. At distance 1 an attacker gives 2 * (1
            // - 1/4) = 1.5, anything else bigger about 0.89.
            if (distance < berth) fromDanger -= Normalized(way) * (1 - distance / berth) * 2.0F;
            continue;
        }
        // 100 exp at distance 4 is worth 10 / 5 = 2, the same as 16 exp at distance 1.
        const float worth = std::sqrt(edible->RewardExp()) / (1 + distance);
        if (worth <= bestWorth || std::ranges::count(spurned, edible) > 0) continue;
        if (!IsInSight(*player, edible->Position())) continue;
        food = edible;
        bestWorth = worth;
        const bool isInReach = edible->Tier() == player->Tier() && distance < kLingerDistance;
        // Food of the player's own tier gets a gentle tilt once near, so the player does not rush
        // past it.
        toFood = Normalized(way) * (isInReach ? 0.3F : 1.0F);
    }
    Pursue(food);
    // A little sideways too, or a hunter right in front of the food would hold it still.
    return SteerAlong(toFood + fromDanger + Cross(kUp, fromDanger) * 0.5F);
}

bool IsInSight(const PlayerCtrl& player, Vec3 point) {
    const Vec3 way = Flat(point - player.Position());
    // Three parallel rays, through the centre and 0.4 sizes to both sides, so a gap too narrow for
    // the body counts as blocked.
    const Vec3 flank = Cross(kUp, Normalized(way)) * player.LossyScale().y * 0.4F;
    const LayerMask walls = LayerMask::Of(LayerNumber("Obstacle"));
    for (const float side : {0.0F, -1.0F, 1.0F}) {
        if (Physics::Raycast(player.Position() + kUp + flank * side, way, Length(way), walls)) return false;
    }
    return true;
}

void Forager::Pursue(Edible food) {
    constexpr float kPatience = 3;
    // Patience runs while nothing is eaten or hooked, whatever is pursued: wavering between two morsels that a hunter
    // stands over gets nowhere either.
    const auto player = Oxa::ServicesStorage::GetService<PlayerVosselContext>();
    const float exp = player ? player->playerLevelCtrl->CurrExp() : 0;
    if (exp > lastExp || (food && food->FocusedTentacles() > 0)) lastProgressTime = Time::Now();
    lastExp = exp;
    if (Time::Now() - lastProgressTime < kPatience) return;
    lastProgressTime = Time::Now();
    // Moves the oldest entry to the back, where the new one overwrites it: a b c d becomes b c d
    // food.
    std::ranges::rotate(spurned, spurned.begin() + 1);
    spurned.back() = food;
}

bool Forager::IsStuck(Vec3 position, float size) {
    constexpr float kPatience = 5;
    constexpr float kDetourSeconds = 1.5F;
    if (Distance(position, lastPlace) > size * 2) {
        lastPlace = position;
        lastPlaceTime = Time::Now();
    } else if (Time::Now() - lastPlaceTime > kPatience) {
        // Restarting the clock gives the detour its 1.5 seconds and another 3.5 to get somewhere
        // before the next one.
        lastPlaceTime = Time::Now();
        detourEnd = Time::Now() + kDetourSeconds;
        // Angles of 137, 274 and 411 point different ways, so repeated detours do not retry the
        // same one.
        detourAngle += 137;
    }
    return Time::Now() < detourEnd;
}

bool SteerAlong(Vec3 direction) {
    const Vec3 tilt = ClampLength(direction, 1);
    return Hand::Shared().Steer({tilt.x, tilt.z});
}

}  // namespace playtest
