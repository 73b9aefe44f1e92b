/*
 * Exercises the hierarchy searches, the proxy lookup and the dropdown collection against small
 * scenes written as YAML. The hierarchy tests share one spawned House and one result list, and
 * compare the concatenated Mark ids, so a single string checks both which marks were found and in
 * what order. The dropdown test follows one collection through lookups before, between and after
 * its initialisations.
 */
#include "toolkit/toolkit_app.h"
#include "toolkit/utils/dropdown_collection.h"
#include "toolkit/utils/inspector_drop_down.h"
#include "toolkit/utils/objects_utils.h"
#include "toolkit/utils/proxy_scene_object.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using namespace ObjectsUtils;

struct Mark : Component {
    std::string id;
    ENGINE_FIELDS(Mark, id)
};

class HierarchyTest : public testing::Test {
protected:
    std::string Ids() const {
        std::string ids;
        for (const Handle<Mark>& mark : found) ids += mark->id;
        return ids;
    }

    // Big_Door sits under the inactive Hall, so a search that skipped inactive nodes would lose
    // "d". It shares the tag Wood with the root, while both doors share a name suffix, which lets
    // the name and tag filters give different answers.
    TestApp app = ToolkitApp<Mark>({{"House.yaml", R"(
tag: Wood
components: [Mark: {id: h}]
children:
  - {name: Hall, active: false, children: [{name: Big_Door, tag: Wood, components: [Mark: {id: d}]}]}
  - {name: Back_Door, tag: Iron, components: [Mark: {id: b}, ProxySceneObject: {target: Big_Door}]}
)"}});
    Node& house = app.Spawn("House");
    std::vector<Handle<Mark>> found;
};

TEST_F(HierarchyTest, CollectsDepthFirst) {
    // The second Mark on one node separates the two collectors: the first call yields "hd2b", the
    // next takes one mark per node and appends "hdb" without clearing.
    app.Find("Big_Door").AddComponent<Mark>()->id = "2";
    CollectMultObjects<Mark>(house, found);
    CollectObjects<Mark>(house, found);
    EXPECT_EQ(Ids(), "hd2bhdb");
    // Passing false leaves out the root's own mark, hence no "h"; the tag search below passes true
    // and gets it back.
    ClearAndCollectObjects<Mark>(house, found, false);
    EXPECT_EQ(Ids(), "db");
    ClearAndCollectObjectsWithName<Mark>(house, found, "Door", false);
    EXPECT_EQ(Ids(), "db");
    ClearAndCollectObjectsWithTag<Mark>(house, found, "Wood", true);
    EXPECT_EQ(Ids(), "hd");
}

TEST_F(HierarchyTest, FindsByLowerCaseNameByTagAndUpwards) {
    // The flag of the upward search decides whether the starting node counts: from Big_Door, true
    // gives its own "d" and false climbs past the unmarked Hall to "h".
    found = {GetObject<Mark>(house, "", ""), GetObject<Mark>(house, "door", ""), GetObject<Mark>(house, "door", "Iron"),
             GetFirstParentByType<Mark>(app.Find("Big_Door"), true),
             GetFirstParentByType<Mark>(app.Find("Big_Door"), false)};
    EXPECT_EQ(Ids(), "hdbdh");
    // The search text has to be lower case already: "door" matched Big_Door above, but "Door"
    // matches nothing here.
    EXPECT_FALSE(GetObject<Mark>(house, "Door", "") || GetFirstParentByType<Mark>(house, false));
}

TEST_F(HierarchyTest, AProxyAnswersFirstAndFallsBackOnItsOwnObject) {
    ProxySceneObject& proxy = app.Get<ProxySceneObject>("Back_Door");
    // The list is built before the loop body runs, so the target loaded from the scene is read
    // before SetTarget replaces it. Big_Door answers "d"; Hall has no Mark and null has no node,
    // so both fall back to the proxy's own "b".
    for (Node* target : {proxy.Target().Get(), &app.Find("Hall"), static_cast<Node*>(nullptr)}) {
        proxy.SetTarget(target);
        EXPECT_TRUE(SceneObjectEx::TryGetComponentWithProxy<Mark>(proxy, found.emplace_back()));
    }
    EXPECT_EQ(Ids(), "dbb");
}

struct Dish : DropdownItem {
    void Initialize() override { ++initialised; }
    int initialised = 0;
};

struct Menu : Component {
    DropdownCollection<Dish> dishes;
    InspectorDropDown<Handle<Node>> table;
    ENGINE_FIELDS(Menu, dishes, table)
};

TEST(Dropdowns, AreReadFromContentAndLookUpByID) {
    TestApp app = ToolkitApp<Menu>({{"Menu.yaml", R"(
components: [Menu: {table: ., dishes: {m_items: [{Name: Soup, ID: 4}, {Name: Stew, ID: 4}]}}])"}});
    Menu& menu = *app.Spawn("Menu").GetComponent<Menu>();
    EXPECT_EQ(menu.table.Value(), &menu.GetNode());
    EXPECT_THAT(menu.dishes.GetEnumerator(), testing::ElementsAre(testing::Pair("Soup", 4), testing::Pair("Stew", 4)));

    const auto find = [&](int id) {
        Dish* dish = nullptr;
        return menu.dishes.TryGetItemByID(id, dish) ? dish->Name + std::to_string(dish->initialised) : "none";
    };
    // Before initialisation the first item with a duplicate ID is found, and its Initialize has
    // not run.
    EXPECT_EQ(find(4), "Soup0");
    menu.dishes.Initialize(false);
    // An item added after the first Initialize(false) stays unknown, because a repeated call with
    // false does nothing; the count of 1 on Stew shows this too. By now the later duplicate, Stew,
    // wins ID 4.
    menu.dishes.GetRawList().emplace_back().ID = 9;
    menu.dishes.Initialize(false);
    EXPECT_EQ(find(4) + find(9), "Stew1none");
    menu.dishes.Initialize(true);
    // Forcing runs the items' Initialize again, giving "Stew2", and picks up the unnamed item 9,
    // which contributes just its count "1".
    EXPECT_EQ(find(4) + find(9), "Stew21");
}

}  // namespace
}  // namespace Oxa
