/*
 * Checks an enemy made of parts that are eaten one by one before its body. The body's GetPart
 * decides what is on offer, and each part is then damaged, carried and released through the same
 * interface as a whole enemy. A carried part is shown by a pooled copy of its mesh, which has to
 * be given back when the part is let go.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "events/event_aggregator.h"
#include "pivot/arena.h"
#include "pivot/enemies/parts/detached_visuals.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

using test::IsNear;

// Of the 80 experience the body pays a quarter, 20. Group 2 pays half, shared by its two parts at
// 20 each, and the tail pays the last 20. Group 1 opens only when its child group 2 is eaten; the
// child 99 does not exist and must not keep it shut.
const std::map<std::string, std::string> kFiles = {{"Crab.yaml", R"(
base: /pivot/enemies/archetypes/Prop
components:
  - StageEdibleObject: {reward: {exp: 80}, rewardSplit: {expPercentOfTotal: 0.25}}
  - MultiPartsAddonComponent:
      m_groups:
        m_items:
          - {ID: 1, childGroupIDs: [2, 99], rewardSplit: {expPercentOfTotal: 0.25}, parts: [{m_renderer: Tail, rageTrigger: true}]}
          - {ID: 2, rewardSplit: {expPercentOfTotal: 0.5}, parts: [{m_renderer: Top, collider: Top, hp: 2}, {m_renderer: Under}]}
children:
  - {name: Top, position: [0, 1, 0], scale: 2, components: [MeshRenderer: {mesh: {box: 1}}, SphereCollider: {isTrigger: true}]}
  - {name: Under, components: [MeshRenderer]}
  - name: Tail
    components: [SkinnedMeshRenderer: {mesh: {bones: [{name: Joint}], box: 1, bone: Joint}}]
    children: [{name: Joint, position: [0, 3, 0]}])"}};

// Asks from the origin for a target within reach, and gives null if there is none.
IEnemyTarget* Offer(StageEdibleObject& body, float reach = 10) {
    return body.GetPart({}, reach, 1).target;
}

float Eat(IEnemyTarget& part) {
    part.TakeDamage(100);
    return part.SetIsReleased(true).exp;
}

TEST(MultiParts, OffersTheOpenGroupsPartsAndAtLastTheBody) {
    Arena arena(kFiles);
    int rages = 0;
    Oxa::EventAggregator::AddListener<SpecialEnemyDefeatedEvent>(&arena,
                                                                 [&](const SpecialEnemyDefeatedEvent&) { ++rages; });
    StageEdibleObject& crab = arena.Place("Crab", {5, 0}, 0, 10);
    // The crab stands 5 away, so a reach of 4 finds nothing.
    EXPECT_EQ(Offer(crab, 4), nullptr);

    IEnemyTarget& top = *Offer(crab);
    // The height is the part's own 1 on top of the 0.6 at which the body stands.
    EXPECT_THAT(top.Position(), IsNear({5, 1.6F, 0})) << "of two equally near, the first";
    // A part that a tentacle has already chosen is not offered to the next one, so the other part
    // of the group comes up.
    top.SetPlayerIsFocusedToAttack(1, true);
    IEnemyTarget& under = *Offer(crab);
    EXPECT_NE(&under, &top);
    EXPECT_EQ(Eat(under), 20) << "a part's share is never scaled";
    EXPECT_EQ(Offer(crab), nullptr) << "the tail waits for the top";

    EXPECT_EQ(Eat(top), 20);
    EXPECT_FALSE(arena.Get<SphereCollider>("Top").IsEnabled());
    // Only the tail carries the rage trigger, so eating the whole of group 2 raises nothing.
    EXPECT_EQ(rages, 0);
    EXPECT_EQ(Eat(*Offer(crab)), 20);
    EXPECT_EQ(rages, 1);
    ASSERT_EQ(Offer(crab), &crab);
    // The body's share of 20 is scaled by 7, the factor that a multiplier of 10 gives; the shares
    // of the parts above stay at 20.
    EXPECT_FLOAT_EQ(Eat(crab), 140);
}

TEST(MultiParts, ACarriedPartIsACopyAndOneLetGoIsWholeAgain) {
    Arena arena(kFiles);
    IEnemyTarget& top = *Offer(arena.Place("Crab", {5, 0}, 0));
    const auto& own = arena.Get<MeshRenderer>("Top");
    Node& hook = *Node::Create("Hook");
    // This leaves 0.5 of the part's 2 health. The same hit after the release is survived only
    // because being let go restores the part in full.
    top.TakeDamage(1.5F);
    // Hanging the part on a hook hides its own renderer and puts a copy with the same mesh and
    // world scale under the hook; from then on the part's position follows the hook.
    top.SetParent(&hook);
    const auto& copy = *Handle(hook.GetComponentInChildren<MeshRenderer>());
    EXPECT_FALSE(own.IsEnabled());
    EXPECT_EQ(copy.SharedMesh(), own.SharedMesh());
    EXPECT_THAT(top.LossyScale(), IsNear(Vec3(2)));

    hook.SetPosition({0, 0, 3});
    EXPECT_THAT(top.Position(), IsNear({5, 1.6F, 3}));

    top.SetIsReleased(false);
    top.TakeDamage(1.5F);
    EXPECT_TRUE(top.IsAlive());
    EXPECT_TRUE(own.IsEnabled());
    EXPECT_TRUE(hook.Children().empty());
}

TEST(MultiParts, ASkinnedCopyBorrowsFrozenBones) {
    Arena arena(kFiles);
    arena.Place("Crab", {5, 0}, 0);
    const auto visual = DetachedMeshVisualUtils::Get(&arena.Get<SkinnedMeshRenderer>("Tail"));
    const Handle<Node> bone = visual->Transform()->GetComponent<SkinnedMeshRenderer>()->Bones().at(0);
    // The original joint moves after the copy was made, and the copy's bone must stay at its old
    // height of 3 + 0.6.
    arena.Find("Joint").SetPosition({});
    EXPECT_THAT(bone->Position(), IsNear({5, 3.6F, 0}));
    EXPECT_TRUE(bone->IsUnder(*visual->Transform()));

    visual->ReturnToPool();
    // Giving back the copy also gives back the bones that it borrowed from a pool of their own.
    EXPECT_TRUE(bone->GetComponent<PoolableTransform>()->IsInPool());
    EXPECT_FALSE(DetachedMeshVisualUtils::Get(arena.Find("Shadow").GetComponent<Renderer>()));
    EXPECT_EQ(arena.Logged("BlobShadow not supported."), 1);
}

TEST(MultiParts, AHalfEatenBodyThatDespawnsComesBackWholeForTheTentacles) {
    Arena arena(kFiles);
    arena.SetStat(StatType::TentaclesCount, 2);
    arena.StartPlayer();
    StageEdibleObject& crab = arena.Place("Crab", {2, 0}, 0);
    // The first experience shows that one part has been paid for, so the despawn below interrupts
    // a meal that is half done.
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Exp() > 0; }));
    crab.ForceDespawn();
    arena.RunSeconds(1);
    // Drops the experience of the interrupted meal. The final 80 is then the full reward of the
    // second life, four shares of 20, and too little to finish the stage and set the count back.
    arena.context->playerLevelCtrl->SetLevel(0);

    ASSERT_EQ(&arena.Place("Crab", {2, 0}, 0), &crab);
    ASSERT_TRUE(arena.RunUntil([&] { return crab.IsInPool(); }));
    EXPECT_EQ(arena.Exp(), 80);
}

}  // namespace

}  // namespace Tarvenhold::Pivot
