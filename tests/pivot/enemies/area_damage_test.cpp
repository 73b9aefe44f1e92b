/*
 * Checks whom a damage zone hurts and how often, by spawning one zone of radius 8 at the origin
 * and moving targets in and out of it. The zone is a prefab written as text by ZoneWith, so each
 * test sets just the fields that it is about.
 */
#include "pivot/arena.h"
#include "pivot/enemies/area_damage_component.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

// The fields land inside a YAML flow mapping, so they must be written as "name: value" pairs with
// commas between them.
std::map<std::string, std::string> ZoneWith(const std::string& fields) {
    return {{"Zone.yaml",
             "components: [SphereCollider: {isTrigger: true, radius: 8}, AreaDamageComponent: {" + fields + "}]"}};
}

constexpr std::string_view kProp = "pivot/enemies/archetypes/Prop";

TEST(AreaDamage, HitsByItsMode) {
    struct Case {
        std::string mode;
        float staying;
        float reentering;
    };
    // Staying is the damage after 1.45 seconds inside, of which the first 0.5 are the delay;
    // reentering is the damage within 0.1 seconds of coming back. A OneTime zone is spent by then
    // and deals 0.
    for (const Case& each : {Case{"Continuous", 4, 1}, Case{"OnEnter", 1, 1}, Case{"OneTime", 1, 0}}) {
        Arena arena(ZoneWith("onEnableDamageDelay: 0.5, emitDamageType: " + each.mode));
        PlayerCtrl& player = arena.StartPlayer();
        auto& zone = *arena.Spawn("Zone").GetComponent<AreaDamageComponent>();
        arena.RunSeconds(0.45F);
        EXPECT_EQ(player.Health(), 100);
        arena.RunSeconds(1);
        EXPECT_EQ(100 - player.Health(), each.staying) << each.mode;

        // Healing stops at 100, so the second measurement starts from full health whatever the
        // first one cost.
        player.TakeHeal(100);
        player.GetNode().SetPosition({20, 0, 0});
        arena.RunSeconds(1);
        player.GetNode().SetPosition({});
        arena.RunSeconds(0.1F);
        EXPECT_EQ(100 - player.Health(), each.reentering) << each.mode;

        if (each.mode != "OneTime") continue;
        // Resetting the cooldown arms a spent OneTime zone again, and it strikes the player
        // without his leaving and coming back.
        zone.SetAttackCD();
        arena.RunSeconds(1);
        EXPECT_EQ(player.Health(), 99);
    }
}

TEST(AreaDamage, HurtsOnlyItsKindOfTarget) {
    for (const std::string type : {"All", "Player", "Enemy"}) {
        Arena arena(ZoneWith("targetType: " + type));
        const PlayerCtrl& player = arena.StartPlayer();
        const StageEdibleObject& edible = arena.Place(kProp, {5, 0}, 0);
        arena.Spawn("Zone");
        arena.RunSeconds(0.2F);
        EXPECT_EQ(player.Health() < 100, type != "Enemy");
        EXPECT_EQ(!edible.IsAlive(), type != "Player");
    }
}

TEST(AreaDamage, AnEnemyEatenInsideIsSafeWhereItRespawns) {
    Arena arena(ZoneWith("damageAmount: 0.4, emitDamageType: Continuous"));
    StageEdibleObject& edible = arena.Place(kProp, {5, 0}, 0);
    arena.Spawn("Zone");
    arena.RunSeconds(0.1F);
    edible.SetIsReleased(true);
    // The pool must hand back the very same object, now 30 away and outside the zone. If the zone
    // still held it as a target, the damage would follow it there.
    ASSERT_EQ(&arena.Place(kProp, {30, 0}, 0), &edible);
    arena.RunSeconds(2);
    EXPECT_TRUE(edible.IsAlive());
}

}  // namespace

}  // namespace Tarvenhold::Pivot
