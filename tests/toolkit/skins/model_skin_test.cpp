/*
 * Checks how a model swaps skin parts per slot: a main skin stands in for the default part, while
 * sub skins are added on top of it. Doll has one slot per Arm value, and each slot has its own rig
 * below the root bone of its default part. Tests equip copies of the Glove and Claw templates,
 * then look at the bones, the active parts and the handles to the replaced copies.
 */
#include "toolkit/skins/model_skin_component.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

enum class Arm { Left, Right };
ENGINE_ENUM(Arm, Left, Right)

struct Doll : ModelSkinComponent<Arm> {};

class SkinTest : public testing::Test {
protected:
    static SkinRenderer Skin(std::string_view id) { return TemplateOf<SkinnedMeshRenderer>(id); }
    Doll& SpawnDoll() { return *app.Spawn("Doll").GetComponent<Doll>(); }

    // Both rigs own a bone called Hand, so a name alone does not tell them apart and the slot has
    // to decide. Claw lists an extra bone, Hook, that neither rig has.
    TestApp app = ToolkitApp<Doll>({
        {"Arm.yaml", "{asset: Mesh, bones: [{name: Hand}], shapes: [{sphere: 1, bone: Hand}]}"},
        {"Glove.yaml", "components: [SkinnedMeshRenderer: {mesh: /Arm}]"},
        {"Claw.yaml",
         "{components: [SkinnedMeshRenderer: {bones: [Hook, Hand]}], children: [{name: Hook}, {name: Hand}]}"},
        {"Doll.yaml", R"(
components: [Doll: {defaultSkinRenderers: [LeftPart, RightPart], useMultiplyRigSystem: true}]
children:
  - {name: LeftRig, children: [{name: Hand}]}
  - {name: RightRig, children: [{name: Hand}]}
  - {name: LeftPart, components: [SkinnedMeshRenderer: {mesh: /Arm, rootBone: LeftRig}]}
  - {name: RightPart, components: [SkinnedMeshRenderer: {mesh: /Arm, rootBone: RightRig}]}
)"},
    });
};

TEST_F(SkinTest, AMainSkinReplacesTheDefaultPartAndTheSkinBeforeIt) {
    // The slots are set up on a spawned doll, not on the template, which therefore counts none.
    EXPECT_EQ(TemplateOf<Doll>("Doll")->SkinTypesCount(), 0);
    Doll& doll = SpawnDoll();
    EXPECT_EQ(doll.SkinTypesCount(), 2);
    const SkinRenderer first = doll.EquipSkin(Arm::Right, Skin("Glove"), false);
    const SkinRenderer second = doll.EquipSkin(Arm::Right, Skin("Glove"), false);
    app.RunFrames();
    SkinRenderer worn;
    EXPECT_TRUE(doll.TryGetEquipedRenderer(Arm::Right, worn) && worn == second);
    // Equipping the second glove destroyed the first. The default part does not count as a skin,
    // so the untouched left slot reports none.
    EXPECT_FALSE(first || doll.HasSkin(Arm::Left) || app.Find("RightPart").IsActive());

    // Taking the skins off destroys the worn copy and switches the default part back on.
    doll.UnequipAll();
    app.RunFrames();
    EXPECT_FALSE(second || doll.HasSkin(Arm::Right));
    EXPECT_TRUE(app.Find("RightPart").IsActive());
}

TEST_F(SkinTest, BonesBindByNameToTheRigOfTheSlot) {
    Doll& doll = SpawnDoll();
    EXPECT_THAT(doll.EquipSkin(Arm::Left, Skin("Glove"), false)->Bones(),
                ElementsAre(app.Find("LeftRig").Children()[0]));
    // A bone missing from the rig leaves a null in its place instead of being dropped, so Hand
    // keeps index 1 and the mesh's bone numbering stays valid.
    EXPECT_THAT(doll.EquipSkin(Arm::Right, Skin("Claw"), false)->Bones(),
                ElementsAre(nullptr, app.Find("RightRig").Children()[0]));
    EXPECT_THAT(app.Log(), ElementsAre("[warning] Unable to set Hook bone to Claw SkinnedMeshRenderer"));
}

TEST_F(SkinTest, SubSkinsPileUpOverTheDefaultPart) {
    Doll& doll = SpawnDoll();
    doll.EquipMultiplySkins(std::vector(4, SkinPreset<Arm>{Arm::Left, true, Skin("Glove")}));
    std::vector<SkinRenderer> all, left;
    ASSERT_TRUE(doll.GetSubRenderers(Arm::Left, all, true));
    // A slot without sub skins reports false and leaves the caller's list as it was, still with
    // four entries.
    EXPECT_FALSE(doll.GetSubRenderers(Arm::Right, all, false));
    ASSERT_EQ(all.size(), 4);
    EXPECT_TRUE(app.Find("LeftPart").IsActive());

    // With four sub skins the valid indexes are 0 to 3, so 4 is ignored. Removing index 3 and then
    // the second by reference leaves the first and third.
    doll.UnequipSubSkinByIndex(4);
    doll.UnequipSubSkinByIndex(3);
    doll.UnequipSubSkinByMesh(all[1]);
    EXPECT_FALSE(doll.HasSubSkin(all[1]));
    doll.GetSubRenderers(Arm::Left, left, true);
    EXPECT_THAT(left, ElementsAre(all[0], all[2]));

    // Destroys a worn sub skin behind the model's back. It must not keep its place: index 0 then
    // means the one remaining skin, and removing that leaves the slot empty.
    all[0]->GetNode().Destroy();
    app.RunFrames();
    doll.UnequipSubSkinByMeshHashcode(-1);
    doll.UnequipSubSkinByIndex(0);
    EXPECT_FALSE(doll.GetSubRenderers(Arm::Left, left, true));
}

TEST_F(SkinTest, ABadRequestWarnsAndChangesNothing) {
    Doll& doll = SpawnDoll();
    doll.EquipSkin(0, Skin("Glove"), false);
    // The two indexes just outside 0 to 1 and the null prefab are refused with a warning each. All
    // three calls run, from left to right, because each gives an empty handle, so the message for
    // -1 is the first in the log.
    EXPECT_FALSE(doll.EquipSkin(-1, Skin("Glove"), false) || doll.EquipSkin(2, Skin("Glove"), false) ||
                 doll.EquipSkin(0, nullptr, false));
    EXPECT_TRUE(doll.HasSkin(0));
    EXPECT_EQ(app.Log().size(), 3);
    EXPECT_EQ(app.Log().front(), "[warning] Trying to set null prefab on -1. Model name Doll");
}

}  // namespace
}  // namespace Oxa
