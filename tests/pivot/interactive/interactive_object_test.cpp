/*
 * Checks a door that opens when the player stands at it long enough with everything it asks for,
 * and the labels that show its conditions. The fixture starts the player with enough of each thing
 * and spawns the door; the tests then move him in and out of its trigger and read balances, nodes
 * and texts. A second Launch on the same folder plays the part of a restart, so what was paid and
 * opened has to come back from the saves.
 */
#include "pivot/interactive/interactive_object.h"

#include "engine/physics/collider.h"
#include "model/economy/currencies.h"
#include "model/economy/gameplay_resources.h"
#include "model/required_service.h"
#include "pivot/arena.h"
#include "pivot/interactive/interactive_object_ui.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/interactive/inventory.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;

// The trigger reaches 2 around z = 20 and has to be occupied for 1 second. Levels count from 0
// here but are shown from 1, so playerLevel 1 reads "Level 2".
constexpr const char* kProps = R"(
entries:
  Door:
    position: [0, 0, 20]
    layer: Interactive
    components:
      - SphereCollider: {isTrigger: true, radius: 2}
      - InteractiveObject:
          objectID: 7
          triggerLayer: Player
          activationTime: 1
          conditions:
            - {type: Currency, currencyAmount: 10}
            - {type: Resource, resourceType: Wood, resourceAmount: 2}
            - {type: Resource, resourceType: Iron, resourceAmount: 1}
            - {type: KeyItem, keyItemCount: 1}
            - {type: PlayerLevel, playerLevel: 1}
          onActivated: [{target: Leaf, call: SetActive, argument: false}]
          progressPanel: Progress
          activationProgressText: Percent
          levelText: Level
          resourceCurrentText: Held
          resourceTargetText: Goal
          resourceIcon: Held
    children:
      - {name: Leaf}
      - {name: Progress}
      - {name: Percent, components: [Text]}
      - {name: Level, components: [Text]}
      - {name: Held, components: [Image, Text]}
      - {name: Goal, components: [Text]}
      - {name: Sign, components: [InteractiveObjectUI: {conditionsParent: ., conditionTemplate: /props/Row}]}
  Row:
    components: [ConditionUI: {iconImage: Icon, amountText: .}, Text]
    children: [{name: Icon, components: [Image]}]
  Lock: {components: [Text, UILevelLock: {levelText: .}]}
)";

class InteractiveObjectTest : public testing::Test {
protected:
    /// Calling it again is a restart. The player has all that the door asks for.
    void Launch() {
        // The save must come first: emplace destroys the old arena before it builds the new one on
        // the same folder.
        if (arena) arena->saves->Save();
        arena.emplace(std::map<std::string, std::string>{{"props.yaml", kProps}}, folder.Path());
        // The manager has to be in place before the door is spawned, since a door opened in an
        // earlier run must be open within the first frames.
        Oxa::ServicesStorage::Register<InteractiveObjectsManager>(MakeSaved<InteractiveObjectsManager>());
        arena->StartPlayer(1);
        // A restart grants all this again on top of the saved balance: 15 left after paying
        // becomes 40.
        RequiredService<Currencies>().Transfer(CurrencyType::Soft, 25);
        Resources().Transfer(GameplayResourceType::Wood, 5);
        Resources().Transfer(GameplayResourceType::Iron, 1);
        RequiredService<Inventory>().AddItem(KeyItemType::Key, 1);
        door = arena->Spawn("props/Door").GetComponent<InteractiveObject>();
        arena->RunFrames();
    }

    // At z = 20 the player is inside the door's trigger; at 0 he is far outside it.
    void StandAt(float z, float seconds) {
        arena->player->GetNode().SetPosition({0, 0, z});
        arena->RunSeconds(seconds);
    }

    static GameplayResources& Resources() { return RequiredService<GameplayResources>(); }
    const std::string& Label(std::string_view name) { return arena->Get<ui::Text>(name).GetText(); }

    // Members are destroyed in reverse order, so the folder must stay declared before the arena
    // that uses it.
    test::TemporaryFolder folder;
    std::optional<Arena> arena;
    Handle<InteractiveObject> door;
};

TEST_F(InteractiveObjectTest, StayingPaysEveryConditionOnceAndOpensForGood) {
    Launch();
    StandAt(20, 0.9F);
    StandAt(0, 0.5F);
    EXPECT_EQ(Label("Percent"), "0%");
    // Leaving has set the progress back to 0, so two stays of 0.9 seconds do not add up to the 1
    // second needed and nothing is paid yet.
    StandAt(20, 0.9F);
    EXPECT_EQ(arena->Money(), 25);

    // As a second collider of the player would.
    static_cast<TriggerListener&>(*door).OnTriggerEnter(arena->Get<Collider>("Model"));
    // The extra collider must not restart the count: 0.9 and 0.2 seconds together pass the 1
    // second, and the door opens.
    arena->RunSeconds(0.2F);
    EXPECT_FALSE(arena->Find("Leaf").IsActive());
    EXPECT_FALSE(arena->Find("Progress").IsActive());
    StandAt(0, 0.1F);
    // Standing at the open door for 2 more seconds must not charge again: money goes from 25 to
    // 15, wood from 5 to 3 and iron from 1 to 0, once.
    StandAt(20, 2);
    EXPECT_EQ(arena->Money(), 15);
    EXPECT_EQ(Resources().GetBalance(GameplayResourceType::Wood), 3);
    EXPECT_EQ(Resources().GetBalance(GameplayResourceType::Iron), 0);
    EXPECT_TRUE(RequiredService<Inventory>().Items().empty());

    Launch();
    EXPECT_FALSE(arena->Find("Leaf").IsActive());
    // The restored door asks for nothing, so the 40 are untouched after a stay that would have
    // been long enough to pay.
    StandAt(20, 2);
    EXPECT_EQ(arena->Money(), 40);
}

TEST_F(InteractiveObjectTest, AnyUnmetConditionKeepsItShut) {
    Launch();
    // Takes one thing away, stays longer than the activation time, and gives the thing back. Each
    // call thus tests a single unmet condition, with all the others met.
    const auto expectShutWithout = [&](const auto& change) {
        change(-1);
        StandAt(20, 1.3F);
        EXPECT_FALSE(door->IsActivated());
        EXPECT_FALSE(arena->Find("Progress").IsActive());
        StandAt(0, 0.1F);
        change(1);
    };
    // 25 less 16 is 9, just one short of the price.
    expectShutWithout([](float sign) { RequiredService<Currencies>().Transfer(CurrencyType::Soft, sign * 16); });
    expectShutWithout([](float sign) { Resources().Transfer(GameplayResourceType::Iron, sign); });
    expectShutWithout([](int sign) { RequiredService<Inventory>().AddItem(KeyItemType::Key, sign); });
    expectShutWithout([&](int sign) { arena->context->playerLevelCtrl->SetLevel(sign > 0 ? 1 : 0); });

    EXPECT_EQ(Label("Level"), "Level 2");
    // The door has two resource conditions but one pair of labels, which shows the first: 5 wood
    // held, 2 asked for.
    EXPECT_EQ(Label("Held") + Label("Goal"), "5/ 2");
    // The last stay lacked only the level, and the labels keep what they showed then, although the
    // level has been given back since.
    EXPECT_LT(arena->Get<ui::Text>("Level").GetColor().g, 0.5F);
    EXPECT_EQ(arena->Get<ui::Text>("Held").GetColor().g, 1);
    EXPECT_TRUE(door->CheckConditions());
}

TEST_F(InteractiveObjectTest, ItsSignListsWhatItAsksForAndALockShowsTheNextLevel) {
    Launch();
    Node& rows = arena->Find("Sign");
    EXPECT_EQ(rows.Children().size(), 5u);
    // Set again, the rows replace the old ones.
    rows.GetComponent<InteractiveObjectUI>()->SetConditions(door->Conditions());
    arena->Spawn("props/Lock");
    arena->RunFrames();

    std::vector<std::string> texts;
    for (const Node* row : rows.Children()) texts.push_back(row->GetComponent<ui::Text>()->GetText());
    // One row for each condition, in the order of the prefab: money, wood, iron, key and level.
    EXPECT_THAT(texts, testing::ElementsAre("10", "2", "1", "1", "Level 2"));
    EXPECT_TRUE(rows.Children().front()->FindDescendant("Icon")->IsActive());
    // The level is written out in words and has no icon, so its row hides the image.
    EXPECT_FALSE(rows.Children().back()->FindDescendant("Icon")->IsActive());
    // The player is at level 1, shown as 2, so the next one is shown as 3.
    EXPECT_EQ(Label("Lock"), "3");
}

}  // namespace
}  // namespace Tarvenhold::Pivot
