/*
 * Builds a small app out of YAML templates held in strings, and gives the tests ways to look at it
 * and press it. Launch() writes the strings as content files, loads a scene with the services,
 * registers the models, and only then spawns the window manager and shows the game screen. Saves
 * lie in a folder that outlives each app, so a second Launch() continues from the first. The
 * remaining helpers go through the registered services and UIEvents, so they need a launched app.
 */
#include "pivot_ui/shop_fixture.h"

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "events/ui_events.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/required_service.h"
#include "model/saving/save_load_manager.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "pivot/boot/rage_mode_settings_so.h"
#include "playtest/hand.h"
#include "playtest/onlooker.h"

namespace test {

using namespace engine;
using namespace Tarvenhold;
using namespace Tarvenhold::Pivot;

using Oxa::ServicesStorage;
using Oxa::UIEvents;

namespace {

// Stands in for the game screen and keeps the last BoosterState sent to it, which ShownBoost()
// hands to the tests.
class BenchScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override {
        RegisterDataListener<BoosterState>(this, [this](const BoosterState& state) { boost = state; });
    }
    BoosterState boost;
};

// OFFERS is replaced by the list given to Launch(). The match depends on case, so the path
// /pivot/ui/Offers stays as it is. Capacity is listed although kUpgrades has no upgrade for it.
constexpr const char* kScreen = R"(
components: [Canvas, BenchScreen]
children:
  - base: /pivot/ui/Rage
  - base: /pivot/ui/shop/Button
  - base: /pivot/ui/shop/Upgrades
    components: [UIUpgradesView: {upgradesList: [MoveSpeed, Capacity, Damage]}]
  - base: /pivot/ui/Offers
    components: [UIInteractiveReward: {context: {offerCDTime: 6, offerShowTime: 5, offersList: OFFERS}}]
)";

constexpr const char* kShop = R"(
base: /pivot/ui/shop/Window
with: {MoneyOffer: {components: [UIRewardCurrency: {percentOfPlayerMaxEXP: 0.5, rewardIncreasePercentage: 0.15}]}}
)";

// The manager is spawned before the scene Bench is loaded and has to survive that, hence
// dontDestroyOnLoad. The /bench prefabs are the files that Launch() writes.
constexpr const char* kWindows = R"(
components:
  - UIManagerVossel:
      dontDestroyOnLoad: true
      allowAutoInstantiateWindows: true
      prefabs:
        - {type: GameScreen, prefab: /bench/Screen}
        - {type: PStatsShop, prefab: /bench/Shop, order: 1}
        - {type: Tutorial_PStatsShop, prefab: /pivot/ui/tutorials/Shop, order: 2, preCreate: false}
        - {type: Tutorial_RageMode, prefab: /pivot/ui/tutorials/Rage, order: 3, preCreate: false}
)";

// Damage costs 50, then 100, then 150, and its first price is the lowest in the shop, so 50 coins
// unlock it. MoveSpeed appears twice, as two upgrades of one stat.
constexpr const char* kUpgrades = R"(
asset: PlayerUpgradeShopSO
upgradeStats:
  - {stat: Damage, name: Bite, desc: "{0} > {1}", statSprite: /ui/icons/damage,
     statFormula: {formulaType: Linear, statLineFormula: {step: 5}},
     costFormula: {formulaType: Linear, statLineFormula: {baseValue: 50, step: 50}}}
  - {stat: MoveSpeed, name: Speed, desc: "{0} > {1}", statSprite: /ui/icons/speed,
     statFormula: {formulaType: Linear, statLineFormula: {step: 1}},
     costFormula: {formulaType: Linear, statLineFormula: {baseValue: 60}}}
  - {stat: MoveSpeed, name: Twin, statFormula: {formulaType: Linear, statLineFormula: {step: 1}},
     costFormula: {formulaType: Linear, statLineFormula: {baseValue: 60}}}
)";

// The addition stands last on purpose of the sum: applied in the listed order it would give 10 ×
// 1.5 + 2 = 17, while the tests expect 18. The text ends with a line break, so the settings that
// Launch() appends become further keys of the asset.
constexpr const char* kRage = R"(
asset: RageModeSettingsSO
_cooldownDuration: 8
_rewardInfo:
  StatModifications:
    - {StatType: Damage, ModificationType: Multiply, Value: 1.25}
    - {StatType: Damage, ModificationType: Multiply, Value: 1.25}
    - {StatType: Damage, ModificationType: Add, Value: 2}
)";

// The save is loaded before MakeSaved() builds the wallet and the shop, and the player context is
// created before the shop's.
void RegisterServices(int level) {
    ServicesStorage::Register<SaveLoadManager>(std::make_shared<SaveLoadManager>());
    RequiredService<SaveLoadManager>().Load();
    ServicesStorage::Register<PlayerUpgradeShopSO>(Content::Find<PlayerUpgradeShopSO>("bench/Upgrades"));
    ServicesStorage::Register<RageModeSettingsSO>(Content::Find<RageModeSettingsSO>("bench/Rage"));
    ServicesStorage::Register<NumbersFormatSO>(Content::Find<NumbersFormatSO>("shared/NumbersFormat"));
    ServicesStorage::Register<CurrenciesInfoSO>(Content::Find<CurrenciesInfoSO>("shared/CurrenciesInfo")->Init());
    ServicesStorage::Register<Currencies>(MakeSaved<Currencies>());

    PlayerVosselContext& player = PlayerVosselContext::CreateService();
    ServicesStorage::Register<StatsShopContext>(MakeSaved<StatsShopContext>());
    const auto stats = std::make_shared<StatsLayer>();
    stats->baseStatsList = {{StatType::Damage, 10}, {StatType::TentaclesCount, 2}, {StatType::RageDuration, 6}};
    player.statsComparer.AddLayer(stats);
    // Eight levels of 100 experience each; the starting level is set only once this table is in
    // place.
    player.playerLevelCtrl->Init(std::vector<float>(8, 100));
    player.playerLevelCtrl->SetLevel(level);
}

}  // namespace

void ShopFixture::Launch(const Options& options) {
    // Saves while the old app and its services still exist, since emplace() destroys them before
    // it builds the new app. On the first call there is nothing to save.
    if (app) RequiredService<SaveLoadManager>().Save();
    app.emplace(TestApp::Setup{.types = {app::RegisterGameTypes, TypesOf<BenchScreen>},
                               .files = {{"bench/Screen.yaml", Replace(kScreen, "OFFERS", options.offers)},
                                         {"bench/Shop.yaml", kShop},
                                         {"bench/Windows.yaml", kWindows},
                                         {"bench/Upgrades.yaml", kUpgrades},
                                         {"bench/Rage.yaml", kRage + options.rageSettings},
                                         {"bench/First.yaml", "{scene: First, objects: [base: /services/Services]}"},
                                         {"bench/Bench.yaml", "{scene: Bench, objects: []}"}},
                               .contentFolder = ContentFolder(),
                               .dataFolder = saves.Path()});
    app->LoadScene("First");
    // Gives the services time to start and an ad time to load, which tests rely on when they tap
    // an offer straight away.
    app->RunSeconds(3);
    RegisterServices(options.level);
    app->Spawn("bench/Windows");
    app->LoadScene("Bench");
    ShowGameScreen();
    app->RunFrames();
}

bool ShopFixture::Tap(std::string_view name) {
    // Lets pending changes reach the screen before looking, so the position and the covered state
    // are current.
    app->RunFrames();
    const auto target = playtest::Onlooker().Find(name);
    if (!target || target->covered || !target->usable) return false;
    playtest::Hand::Shared().Tap(target->position);
    // Gives the game a few frames to act on the press, so callers can check the result at once.
    app->RunFrames(3);
    return true;
}

bool ShopFixture::Sees(std::string_view label) const {
    // Compares whole labels: "6" does not match "16", nor "Rage" a longer text that contains it.
    return std::ranges::count(playtest::Onlooker().Labels(), label) > 0;
}

void ShopFixture::OpenShopWith(float coins) {
    Earn(coins);
    // Earning the coins can bring up the tutorial, which would cover the button tapped next.
    UIEvents::HideWindow(Screens::Tutorial_PStatsShop);
    ASSERT_TRUE(Tap("OpenShop"));
}

void ShopFixture::Earn(float coins) {
    RequiredService<Currencies>().Transfer(CurrencyType::Soft, coins);
}

float ShopFixture::Coins() {
    return RequiredService<Currencies>().GetBalance(CurrencyType::Soft);
}

PlayerVosselContext& ShopFixture::Player() {
    return RequiredService<PlayerVosselContext>();
}

bool ShopFixture::IsOpen(Screens screen) {
    return UIEvents::IsWindowOpen(screen);
}

void ShopFixture::HideAllWindows() {
    UIEvents::HideAllWindowsByType<Screens>();
}

void ShopFixture::ShowGameScreen() {
    UIEvents::ShowWindow(Screens::GameScreen);
}

BoosterState ShopFixture::ShownBoost() {
    return Scenes::Find<BenchScreen>()->boost;
}

}  // namespace test
