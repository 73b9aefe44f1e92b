/*
 * Checks the text on health bars, first on whole bars spawned from YAML and then on the shared
 * percent texts by themselves. A bar is initialised with or without armour, then given its health
 * and armour as fractions of a maximum, and its label has to show whichever of the two counts.
 */
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "model/economy/numbers_format_so.h"
#include "pivot/world_ui/ui_hp_bar.h"
#include "support/test_app.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;

// FORMAT is a placeholder that the test replaces, so one text serves for two prefabs.
constexpr const char* kBar = R"(
components: [Rect, Pivot.UIHpBar: {hpFillImage: Fill, armorFillImage: Armor, text: Label, textFormat: FORMAT}]
children:
  - {name: Fill, components: [Rect, Image]}
  - {name: Armor, components: [Rect, Image]}
  - {name: Label, components: [Rect, Text]}
)";

TEST(HpBar, ShowsArmourBeforeHealthInEachFormat) {
    test::TestApp app({.types = {app::RegisterGameTypes},
                       .files = {{"Percent.yaml", Replace(kBar, "FORMAT", "Percent")},
                                 {"Whole.yaml", Replace(kBar, "FORMAT", "CurrMaxInt")}},
                       .contentFolder = test::ContentFolder()});
    Oxa::ServicesStorage::Register<NumbersFormatSO>(Content::Find<NumbersFormatSO>("shared/NumbersFormat"));
    // Armour is shown while it is in use and above 0; otherwise health is. Percentages are cut,
    // not rounded, so 0.999 reads 99%, and values outside 0 to 1 are clamped. In whole numbers
    // 0.25 of 40 reads 10/40.
    const struct {
        const char* bar;
        bool useArmor;
        float armor, hp;
        const char* shown;
    } cases[] = {{"Percent", false, 0.5F, 0.999F, "99%"}, {"Percent", true, 0.5F, 0.2F, "50%"},
                 {"Percent", true, 0, 0.3F, "30%"},       {"Percent", false, 0, 1.5F, "100%"},
                 {"Percent", false, 0, -1, "0%"},         {"Whole", true, 0.25F, 1, "10/40"}};
    for (const auto& [name, useArmor, armor, hp, shown] : cases) {
        Node& node = app.Spawn(name);
        UIHpBar& bar = *node.GetComponent<UIHpBar>();
        bar.Init(useArmor);
        bar.SetHpFillValue(hp, 40);
        // Armour is set last on purpose: on a bar without armour this must not overwrite the
        // health text.
        bar.SetArmorFillValue(armor, 40);
        EXPECT_EQ(node.FindDescendant("Label")->GetComponent<ui::Text>()->GetText(), shown) << name << " " << hp;
    }
}

TEST(HpBar, EveryBarSharesOneSetOfPercentTexts) {
    const std::string& first = PercentText(0.42F);
    EXPECT_EQ(first, "42%");
    // Equal addresses show that both calls return the very same string, so bars needn't build
    // their own.
    EXPECT_EQ(&PercentText(0.4299F), &first);
    EXPECT_EQ(&PercentText(7), &PercentText(1));
    // NaN slips through ordinary comparisons and has no defined conversion to an integer, so it
    // needs its own case.
    EXPECT_EQ(PercentText(std::numeric_limits<float>::quiet_NaN()), "0%");
}

}  // namespace
}  // namespace Tarvenhold::Pivot
