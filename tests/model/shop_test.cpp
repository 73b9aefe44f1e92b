/*
 * Checks the stat shop from its price and value formulas up to the row that offers an upgrade. A
 * fixture loads a three-row shop from inline YAML, registers the asset, a wallet and a player as
 * services, and then builds the shop on top of them. Purchases raise a row's level, and the tests
 * read the result back through the player's stats, the wallet balance, the save file and the row's
 * visible labels.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/economy/currencies.h"
#include "model/model_app.h"
#include "model/shop/stats_shop_context.h"
#include "model/shop/ui_stat_upgrade_item.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {
namespace {

using namespace engine;
using Oxa::ServicesStorage;

TEST(Formula, GivesEachLevelsValue) {
    using enum Formula::Formulas;
    // Levels count from 0. An override replaces the whole result, multiplier included: the first
    // case gives 7 and 9 from the list, then 2 * (1 + 1 * 2) = 6 at level 2. The quadratic works
    // on level + 1, so level 0 gives 1 + 2 + 3 = 6 and level 1 gives 4 + 4 + 3 = 11. None answers
    // -1.
    const std::pair<Formula, std::vector<float>> cases[] = {
        {{.formulaType = Linear, .globalMult = 2, .statLineFormula = {1, 1}, .overrideValues = {7, 9}}, {7, 9, 6}},
        {{.formulaType = QuadFunc, .statQuadFormula = {.power = 2, .a = 1, .b = 2, .c = 3}}, {6, 11, 18}},
        {{.formulaType = PowAndMult, .costFormula = {10, 1.5F}}, {10, 15, 22.5F}},
        {{.formulaType = LinearWithDivine, .statLineWithDivineFormula = {10, 2, 3}}, {8, 10, 12, 13, 14}},
        {{.formulaType = None}, {-1}}};
    for (const auto& [formula, values] : cases) {
        for (int level = 0; level < std::ssize(values); ++level) EXPECT_EQ(formula.GetValue(level), values[level]);
    }
}

struct Player final : Tracked, IPlayerContext {
    StatsComparer& PlayerStats() override { return stats.comparer; }
    IEntityLevel& PlayerEntityLevel() override { return level; }

    TestStats stats;
    TestLevel level;
};

struct ShopTest : testing::Test {
    ShopTest() {
        ServicesStorage::Register<PlayerUpgradeShopSO>(&asset);
        ServicesStorage::Register<Currencies>(wallet);
        ServicesStorage::Register<IPlayerContext>(&player);
        // Made in the body rather than in a member initializer, so that the asset, wallet and
        // player are already registered by then.
        shop = MakeSaved<StatsShopContext>();
    }
    float Stat(StatType stat) const { return player.stats.comparer[stat]; }
    /// What the row's visible labels say.
    static std::string Labels(const Node& row) {
        std::string labels;
        // Direct children only, in the order of Row.yaml; inactive ones are skipped, so the string
        // shows which labels are on as well as their text.
        for (const Node* child : row.Children()) {
            if (auto* text = child->GetComponent<ui::Text>(); text && child->IsActive())
                labels += text->GetText() + "|";
        }
        return labels;
    }

    // Declared first because the members below load content through it, and so destroyed last.
    // Bite has three levels worth 5, 7 and 9, with prices 10 and 20 between them. Heart and Reach
    // set no maxLevel and open at player levels 1 and 5.
    ModelApp app{{.files = {{"Shop.yaml", R"(
asset: PlayerUpgradeShopSO
toStatColor: "#00ff00"
defaultLockIcon: /ui/icons/lock
upgradeStats:
  - name: Bite
    stat: Damage
    maxLevel: 3
    desc: "{0} > {1}"
    statFormula: {formulaType: Linear, statLineFormula: {baseValue: 5, step: 2}}
    costFormula: {formulaType: PowAndMult, costFormula: {baseValue: 10, mult: 2}}
  - {name: Heart, stat: Hp, openAtPLevel: 1, statFormula: {overrideValues: [0, 9]}, costFormula: {overrideValues: [3, 4]}}
  - name: Reach
    stat: AtkRadius
    openAtPLevel: 5
    statFormula: {formulaType: Linear, statLineFormula: {step: 1}}
    costFormula: {formulaType: PowAndMult, costFormula: {baseValue: 10, mult: 2}})"},
                            {"Row.yaml", R"(
components:
  - Image
  - UIStatUpgradeItem: {upgradeNameText: Name, upgradeDescText: Desc, upgradeForegroundsImage: Icon,
      upgradeBackgroundImage: ., staticLevelText: Lv, levelText: Level, staticOpenAtPLevelText: Opens,
      openAtPLevelText: At, upgradeCostImage: Coin, upgradeCostText: Cost, maxLevelText: Max, upgradeButton: Buy,
      buyButtonStyle: Buy}
children:
  - {name: Name, components: [Text]}
  - {name: Desc, components: [Text]}
  - {name: Lv, components: [Text: {text: Lv}]}
  - {name: Level, components: [Text]}
  - {name: Opens, components: [Text: {text: Opens}]}
  - {name: At, components: [Text]}
  - {name: Cost, components: [Text]}
  - {name: Max, components: [Text: {text: MAX}]}
  - {name: Icon, components: [Image]}
  - {name: Coin, components: [Image]}
  - {name: Buy, components: [Image, Button, ButtonStyle: {activeStyle: {isInteractable: true}}]})"}}}};
    PlayerUpgradeShopSO& asset = *Content::Find<PlayerUpgradeShopSO>("Shop");
    // These refer to elements of the asset's own list, so a test must not add or remove rows.
    const StatUpgradeData& bite = asset.upgradeStats[0];
    const StatUpgradeData& heart = asset.upgradeStats[1];
    const StatUpgradeData& reach = asset.upgradeStats[2];
    std::shared_ptr<Currencies> wallet = MakeSaved<Currencies>();
    Player player;
    std::shared_ptr<StatsShopContext> shop;
};

TEST_F(ShopTest, SellsWhatIsOpenAffordableAndUnfinished) {
    float statWhenTold = 0;
    shop->OnStatUpgraded.Add([&](StatType stat) { statWhenTold = Stat(stat); });
    EXPECT_FALSE(shop->HasAnyAffordableUpgrade());
    EXPECT_FALSE(shop->TryUpgrade(bite));
    // Free of charge does not mean unlocked: Heart is still closed at this player level. That is
    // also why the cheapest price below is Bite's 10 and not Heart's 3.
    EXPECT_FALSE(shop->TryUpgrade(heart, true));
    EXPECT_EQ(shop->MinCost(), 10);
    player.level.LevelUp();
    EXPECT_EQ(shop->MinCost(), 10) << "it is cached until a purchase";

    wallet->Transfer(CurrencyType::Soft, 12);
    EXPECT_TRUE(shop->TryUpgrade(bite));
    // Listeners are told before the new value reaches the player's stats: they still read 5, the
    // value of level 0, and not 7.
    EXPECT_EQ(statWhenTold, 5);
    EXPECT_EQ(shop->MinCost(), 3);
    EXPECT_TRUE(shop->TryUpgrade(bite, true));
    // With maxLevel 3 the last level is 2, so a third upgrade is refused even when free. Damage
    // ends at 5 + 2 * 2 = 9, and only the paid upgrade took money: 12 - 10 = 2.
    EXPECT_FALSE(shop->TryUpgrade(bite, true));
    EXPECT_EQ(Stat(StatType::Damage), 9);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Soft), 2);
}

TEST_F(ShopTest, LevelsComeBackFromTheFileAndGoWithAReset) {
    shop->TryUpgrade(bite, true);
    app.saves->Save();
    // This second upgrade is not saved, so loading must drop it and return to level 1, worth 7.
    shop->TryUpgrade(bite, true);
    app.saves->Load();
    EXPECT_EQ(Stat(StatType::Damage), 7);

    SaveLoadManager::DeleteSaves();
    app.saves->Load();
    EXPECT_EQ(Stat(StatType::Damage), 5);
    EXPECT_EQ(StatTypeEx::GetFullName(StatType::Capacity), "Null");
}

TEST_F(ShopTest, AStoredLevelIsKeptWithinItsRow) {
    // A row without a maximum ends where its price is no longer a number: 10 * 2^125 is beyond the largest float.
    const struct {
        const StatUpgradeData& row;
        int stored;
        int loaded;
    } cases[] = {{bite, 200000, 2},
                 {bite, -4, 0},
                 {bite, std::numeric_limits<int>::max(), 2},
                 {bite, 1, 1},
                 {reach, 124, 124},
                 {reach, 1'000'000'000, 125},
                 {reach, std::numeric_limits<int>::max(), 125}};
    for (const auto& [row, stored, loaded] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", row.name, stored));
        const auto levels = std::make_shared<OrderedMap<StatType, int>>(OrderedMap<StatType, int>{{row.stat, stored}});
        // Empties the log so that the count below covers this load alone. A warning is due only
        // when the stored level had to be changed.
        app.TakeLog();
        shop->LoadData(levels);
        EXPECT_EQ(shop->GetStatLevel(row.stat), loaded);
        EXPECT_EQ(Stat(row.stat), row.statFormula.GetValue(loaded));
        EXPECT_EQ(app.Logged("[warning] The stored level"), stored == loaded ? 0 : 1);
        EXPECT_TRUE(shop->IsMaxLevel(row) || std::isfinite(shop->GetUpgradeCost(row))) << "every price is a number";
    }
}

TEST_F(ShopTest, ARowShowsItsOffer) {
    Node& node = app.Spawn("Row");
    auto& row = *node.GetComponent<UIStatUpgradeItem>();
    const auto labelsFor = [&](const StatUpgradeData& data) {
        row.Init(data);
        row.Refresh(*shop, asset.toStatColorHex);
        return Labels(node);
    };
    wallet->Transfer(CurrencyType::Soft, 10);
    // Heart's openAtPLevel of 1 is shown as 2, since the label counts player levels from one. The
    // description and level labels stay hidden while the row is locked.
    EXPECT_EQ(labelsFor(heart), "Heart|Opens|2|3|");
    EXPECT_EQ(app.Get<ui::Image>("Icon").GetSprite(), asset.defaultLockIcon);
    EXPECT_FALSE(row.UpgradeButton()->Interactable());
    EXPECT_EQ(labelsFor(bite), "Bite|5 > <color=#00FF00>7</color>|Lv|1|10|");
    EXPECT_TRUE(row.UpgradeButton()->Interactable());

    row.OnClick.Add([&](UIStatUpgradeItem& clicked) { shop->TryUpgrade(clicked.Context(), true); });
    // Switching the row off and on must not hook up the button a second time; otherwise one click
    // would buy two levels and the check for level 1 would fail.
    node.SetActive(false);
    node.SetActive(true);
    row.UpgradeButton()->clicked();
    EXPECT_EQ(shop->GetStatLevel(StatType::Damage), 1);
    row.UpgradeButton()->clicked();
    EXPECT_EQ(labelsFor(bite), "Bite|9|Lv|3|MAX|") << "the value it has come to, and none beyond it";
}

}  // namespace
}  // namespace Tarvenhold
