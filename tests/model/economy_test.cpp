/*
 * Checks the model's money: wallets, enemy rewards, number formatting, info assets and the
 * player's store. There is no common fixture; a test that needs content or services builds its own
 * ModelApp, and registers its own asset where the app's default does not suit it. Balances and
 * announcements are compared exactly, so the order of calls within a test matters.
 */
#include "model/economy/currencies_info_so.h"
#include "model/economy/enemy_reward.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/economy/player_store.h"
#include "model/model_app.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {
namespace {

using namespace engine;
using testing::ElementsAre;
using enum CurrencyType;

TEST(Wallet, StaysBetweenZeroAndTheLargestFloatAndAnnouncesEachBalance) {
    Currencies wallet;
    std::vector<float> heard;
    wallet.OnCurrencyChange.Add([&](CurrencyType, float balance) { heard.push_back(balance); });
    // Loading nothing into a new wallet announces a zero for each of the four currencies. The
    // exchange then empties the list, so the later check starts from there.
    wallet.LoadData(nullptr);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(0, 0, 0, 0));

    wallet.Transfer(Soft, 3);
    // 3 - 5 would be -2, but the balance stops at 0, so the next 4 makes it 4. Withdrawing 10 then
    // yields only the 4 that are there, and only those count as spent.
    wallet.Transfer(Soft, -5);
    wallet.Transfer(Soft, 4);
    EXPECT_EQ(wallet.Withdraw(Soft, 10), 4);
    wallet.Transfer(Hard, kLargestFloat);
    wallet.Transfer(Hard, kLargestFloat);
    // This second load of nothing announces no balance, and the total spent stays at 4.
    wallet.LoadData(nullptr);
    EXPECT_THAT(heard, ElementsAre(3, 0, 4, 0, kLargestFloat, kLargestFloat));
    EXPECT_EQ(wallet.GetTotalSpended(Soft), 4);
}

TEST(EnemyReward, AShareHasItsOwnMoneyAndTheTargetsKeyItems) {
    EnemyReward total{.exp = 40,
                      .currencyPacks = {{Soft, 8}},
                      .statToAddPUpgradeLevel = {{StatType::Hp, 1}},
                      .keyItems = {{KeyItemType::Key, 1}}};
    // A quarter of the reward, with exp halved first: 40 * 0.5 / 4 = 5 exp and 8 * 1 / 4 = 2
    // money. Stat upgrades are dropped unless the last argument is true.
    const EnemyReward share = EnemyRewardEx::Split(total, {0.5F, 1}, 4);
    EXPECT_EQ(share.exp, 5);
    EXPECT_EQ(share.currencyPacks[0].amount, 2);
    EXPECT_EQ(total.currencyPacks[0].amount, 8);
    EXPECT_TRUE(share.statToAddPUpgradeLevel.empty());
    EXPECT_EQ(EnemyRewardEx::Split(total, {}, 1, true).statToAddPUpgradeLevel.size(), 1);

    // The share's key items are the same list as the total's, so clearing one empties both; the
    // currency packs above were copied.
    share.keyItems.clear();
    EXPECT_TRUE(total.keyItems.empty());
}

// Gives a reward a place in a prefab, so that YAML can fill it.
struct Prize final : Component {
    EnemyReward reward;
    ENGINE_FIELDS(Prize, reward)
};

TEST(EnemyReward, EachCopyOfATemplateHasListsOfItsOwn) {
    ModelApp app({.types = {test::TypesOf<Prize>},
                  .files = {{"Box.yaml", "components: [Prize: {reward: {currencyPacks: [{amount: 2}]}}]"}}});
    EnemyReward& own = app.Spawn("Box").GetComponent<Prize>()->reward;
    const EnemyReward earlier = own;
    own.currencyPacks[0].amount = 6;
    // A plain copy of a reward still shares its key items, so the earlier copy sees the new one. A
    // second spawn from the prefab does not, and keeps its own amount of 2.
    own.keyItems.push_back({KeyItemType::Map, 1});
    EXPECT_EQ(earlier.keyItems.size(), 1);

    const EnemyReward& other = app.Spawn("Box").GetComponent<Prize>()->reward;
    EXPECT_EQ(other.currencyPacks[0].amount, 2);
    EXPECT_TRUE(other.keyItems.empty());
}

TEST(NumbersFormat, RoundsDownAndShortensPastTheThreshold) {
    ModelApp app(
        {.files = {{"Short.yaml", R"({asset: NumbersFormatSO, noSuffixesUntil: 9999, suffixes: ["", K, M]})"}}});
    const auto& format = *Content::Find<NumbersFormatSO>("Short");
    using enum IncNumFormat;
    // Takes the place of the shared format that ModelApp registers, since NumsEx is given no
    // format of its own.
    Oxa::ServicesStorage::Register<NumbersFormatSO>(Content::Find<NumbersFormatSO>("Short"));
    // Numbers up to 9999 stay whole, then each factor of 1000 moves one suffix on. 12345 becomes
    // 12.3K, cut and not rounded, and 5e12 needs the fourth step, past the end of the list, so it
    // ends in Err. A fraction of zero is written with a comma, any other with a dot. The
    // CleanUntil kinds turn fractional at the limit itself, and an unknown kind prints the plain
    // number.
    const std::tuple<float, IncNumFormat, const char*> cases[] = {{9999, Clean, "9999"},
                                                                  {12345, Clean, "12K"},
                                                                  {12345, Fractional, "12.3K"},
                                                                  {2e6F, Fractional, "2,0M"},
                                                                  {500, Fractional, "500,0"},
                                                                  {0, Clean, "0"},
                                                                  {5e12F, Clean, "5Err"},
                                                                  {999.5F, CleanUntil_1000, "999"},
                                                                  {1000, CleanUntil_1000, "1000,0"},
                                                                  {1e4F, CleanUntil_10000, "10,0K"},
                                                                  {2.5F, IncNumFormat{9}, "2.5"}};
    for (const auto& [value, kind, text] : cases) EXPECT_EQ(NumsEx::ToIncFormat(value, kind), text);

    EXPECT_EQ(format.Format(7, " m", true, true), "7 m");
    EXPECT_EQ(format.Format(7, " s", true, true), "7 m");
    EXPECT_EQ(format.Format(7, "", false, true), "7,0");
    EXPECT_EQ(format.Format(1300, 1), "1.3K");
    EXPECT_EQ(format.Format(0.0055F, 3), "0.005");
    EXPECT_EQ(format.Format(999.99994F, 2), "999.99");
    // Rounding up would give 1000.0K; cutting keeps the number below its next suffix.
    EXPECT_EQ(format.Format(999'999.5F, 1), "999.9K");
    EXPECT_EQ(NumsEx::ToIncFormat(999'999.5F, Fractional), "999.9K");
}

TEST(InfoAssets, WarnOfDuplicatesAndGaps) {
    ModelApp app({.files = {{"Twice.yaml", "{asset: CurrenciesInfoSO, currencyInfos: [{icon: /ui/icons/coin}, {}]}"}}});
    for (GameplayResourceType type : EnumValues<GameplayResourceType>())
        EXPECT_TRUE(GameplayResourceTypeEx::GetIcon(type));

    // Empties the log, so that the check at the end sees only the two warnings caused below.
    app.TakeLog();
    // Neither entry names its type, so both count as Soft. The first one, which has the icon, is
    // kept.
    Oxa::ServicesStorage::Register<CurrenciesInfoSO>(Content::Find<CurrenciesInfoSO>("Twice")->Init());
    EXPECT_TRUE(CurrencyTypeEx::GetIcon(Soft));
    EXPECT_FALSE(CurrencyTypeEx::GetIcon(Hard));
    EXPECT_THAT(app.Log(), ElementsAre(testing::HasSubstr("duplicate info about: Soft"),
                                       testing::HasSubstr("Trying to get Hard currency info")));
}

TEST(PlayerStore, FillsToItsCapacityAndConvertsOnlyItsMoney) {
    ModelApp app;
    const auto wallet = MakeSaved<Currencies>();
    Oxa::ServicesStorage::Register<Currencies>(wallet);
    TestStats stats;
    const auto store = MakeSaved<PlayerStore>(stats.comparer);
    int changes = 0;
    store->OnStoreValueChanged.Add([&] { ++changes; });
    // Only the whole part counts: 10 fits, while 10.5 does not, although it is below 10.9.
    stats.Set(StatType::Capacity, 10.9F);
    EXPECT_TRUE(store->CanStore(10));
    EXPECT_FALSE(store->CanStore(10.5F));

    store->StoredCurrencies().Transfer(Soft, 5);
    store->StoredCurrencies().Transfer(Hard, 2);
    store->StoredGameplayResources().Transfer(GameplayResourceType::Wood, 1);
    store->ConvertToRealCurrencies();
    EXPECT_EQ(wallet->GetBalance(Soft), 0) << "nothing comes of a fill of 0";

    // 12 is more than the capacity of 10, yet the free space stops at 0 and does not go negative.
    store->AddStoredSize(12);
    EXPECT_EQ(store->AvailableStoreSize(), 0);
    store->ConvertToRealCurrencies();
    EXPECT_EQ(store->CurrStoreSize(), 0);
    EXPECT_EQ(wallet->GetBalance(Soft), 5);
    EXPECT_EQ(wallet->GetBalance(Hard), 2);
    EXPECT_EQ(store->StoredCurrencies().GetBalance(Soft), 0);
    // Wood is not money, so the conversion that empties the currencies leaves it in the store.
    EXPECT_EQ(store->StoredGameplayResources().GetBalance(GameplayResourceType::Wood), 1);
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace Tarvenhold
