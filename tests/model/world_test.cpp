/*
 * Checks components that tie scene objects to one another: parts switched by visibility, a
 * follower, a jointed body and skins driven by events. Each test spawns small prefabs, changes one
 * thing, lets frames or an event pass, and looks at the state that results.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "events/local/les_aggregator.h"
#include "model/legs/venom_tumor.h"
#include "model/model_app.h"
#include "model/world/fixed_joint_linker.h"
#include "model/world/visible_control.h"
#include "toolkit/frame_updates.h"
#include "toolkit/skins/model_skin_component.h"

namespace Tarvenhold {
namespace {

using namespace engine;
using test::IsNear;

TEST(VisibleControl, KeepsThePartsOffOutOfView) {
    ModelApp app({.files = {{"Eye.yaml", "{position: [0, 0, -10], components: [Camera]}"}, {"Ant.yaml", R"(
components:
  - VisibleBox
  - SphereCollider
  - RigidBody: {useGravity: false}
  - VisibleControl: {colliders: [.], sceneObjects: [Model], rigidbodies: [.]}
children: [{name: Model}])"}}});
    app.Spawn("Eye");
    Node& ant = app.Spawn("Ant");
    // Adds up four flags, so 0 means all parts are off and 4 means all are on; a mix gives
    // something between. For the rigid body, off means kinematic.
    const auto partsOn = [&] {
        return ant.GetComponent<Collider>()->IsEnabled() + ant.Children()[0]->IsActive() +
               !ant.GetComponent<RigidBody>()->IsKinematic() + ant.GetComponent<VisibleControl>()->IsVisible();
    };
    // Parts start off even in front of the camera, until a first frame has found them visible.
    EXPECT_EQ(partsOn(), 0);
    app.RunFrames();
    EXPECT_EQ(partsOn(), 4);
    // The camera stands at z = -10 and sees the origin, so z = -50 lies behind it.
    ant.SetPosition({0, 0, -50});
    app.RunFrames();
    EXPECT_EQ(partsOn(), 0);
}

TEST(Follower, FollowsInTheStepInWhichItsTargetMoves) {
    ModelApp app({.files = {{"Updates.yaml", "components: [FrameUpdates]"}, {"Pair.yaml", R"(
children:
  - {name: Leader}
  - {name: Lamp, components: [TransformExtentionComponent: {targetTransform: Leader, targetOffset: [0, 2, 0], worldRotate: [0, 90, 0]}]})"}}});
    app.Spawn("Updates");
    app.RunFrames();
    app.Spawn("Pair");
    Node& leader = app.Find("Leader");
    // The leader moves one unit in each fixed step. A lamp that followed before this move would
    // end a whole unit behind and fail the check below.
    Oxa::FrameUpdates::Subscribe(Oxa::UpdateType::FixedUpdate, 0,
                                 [&] { leader.SetPosition(leader.Position() + kRight); });
    app.RunFrames(5);
    EXPECT_THAT(app.Find("Lamp").Position(), IsNear(leader.Position() + kUp * 2.0F));
    // A turn of 90 degrees about the vertical axis takes forward to right.
    EXPECT_THAT(app.Find("Lamp").Forward(), IsNear(kRight));
}

TEST(FixedJointLinker, LetsTheBodyFallAndFetchesItBack) {
    ModelApp app;
    app.Spawn("shared/creature/Tentacle");
    auto& linker = app.Get<FixedJointLinker>("End");
    linker.Broke();
    app.RunSeconds(0.5F);
    EXPECT_LT(app.Find("Tip").Position().y, -0.3F);

    linker.RestoreInitialState();
    // The end moves after the link is restored, so the tip must really be pulled along and not
    // merely put back where it began.
    app.Find("End").SetPosition({2, 1, 0});
    app.RunFrames(3);
    EXPECT_THAT(app.Find("Tip").Position(), IsNear({2, 1, 0}, 0.02F));
}

enum class Slot { Hat };
ENGINE_ENUM(Slot, Hat)

struct Wardrobe final : Oxa::ModelSkinComponent<Slot> {};

TEST(ModelSkinEvents, HideAndShowAllThatIsWorn) {
    ModelApp app({.types = {test::TypesOf<Wardrobe>},
                  .files = {{"Hat.yaml", "components: [SkinnedMeshRenderer]"}, {"Doll.yaml", R"(
components:
  - LESAggregator: {m_autoCollectListenersOnInit: true}
  - Wardrobe: {defaultSkinRenderers: [Head]}
  - ModelSkinEventsComponent:
      events: [{enumValue: Tumor.Hide, actions: HideRenderers}, {enumValue: Tumor.Show, actions: HideThenShow}]
children: [{name: Head, components: [SkinnedMeshRenderer]}])"}}});
    Node& doll = app.Spawn("Doll");
    auto* hat = Content::Find<Node>("Hat")->GetComponent<SkinnedMeshRenderer>();
    // The 0 is the numeric value of Slot::Hat. The same hat is worn twice, as main and as sub
    // skin, so that the events must reach both renderers.
    const Oxa::SkinRenderer main = doll.GetComponent<Oxa::IModelSkin>()->EquipSkin(0, hat, false);
    const Oxa::SkinRenderer sub = doll.GetComponent<Oxa::IModelSkin>()->EquipSkin(0, hat, true);

    doll.GetComponent<Oxa::LESAggregator>()->Invoke(Tumor::Hide);
    EXPECT_FALSE(main->IsEnabled() || sub->IsEnabled());
    doll.GetComponent<Oxa::LESAggregator>()->Invoke(Tumor::Show);
    EXPECT_TRUE(main->IsEnabled() && sub->IsEnabled());
}

}  // namespace
}  // namespace Tarvenhold
