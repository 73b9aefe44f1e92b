/*
 * Checks that saves and flags survive restarts, damage and failed writes. Launch stands for a
 * restart: it ends the running app and starts another on the same data folder, so whatever carries
 * over went through the files. MakeSaved ties an object to its record, and the tests let such
 * objects go out of scope to see what becomes of a record without an owner. Many checks count log
 * lines, since a warning is how the player's loss is reported.
 */
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/nrbf/document.h"
#include "engine/storage/prefs.h"
#include "engine/storage/serializer.h"
#include "events/event_aggregator.h"
#include "events/local/les_aggregator.h"
#include "model/economy/player_store.h"
#include "model/flags/flags_storage.h"
#include "model/model_app.h"

namespace Tarvenhold {
namespace {

using namespace engine;
using testing::HasSubstr;

struct SavingTest : testing::Test {
    /// Ends the run before, if any, and starts one on the same data folder.
    ModelApp& Launch() {
        // The old run is over before the new one starts to read the folder.
        app.reset();
        return app.emplace(
            ModelApp::Setup{.files = {{"Door.yaml", kDoor}, {"Empty.yaml", "{scene: Empty, objects: []}"}},
                            .dataFolder = folder.Path()});
    }
    /// A folder in a file's place makes writing it fail.
    void Block(const char* file) const { std::filesystem::create_directories(folder.Path() / file / "blocked"); }

    Node& SpawnDoor() { return app->Spawn("Door"); }
    static void Raise(Node& door, OnStructureEvents event) { door.GetComponent<Oxa::LESAggregator>()->Invoke(event); }
    // Spawns another door on every call, because the flag is replayed when a door starts. A hidden
    // leaf means that it is open.
    bool DoorStartsOpen() { return !SpawnDoor().FindDescendant("Leaf")->IsActive(); }

    // Entering stores the flag `door`, and leaving removes it. At the start of a door the flag
    // decides which event is raised: with it the leaf is hidden, without it shown.
    static constexpr const char* kDoor = R"(
components:
  - LESAggregator: {m_autoCollectListenersOnInit: true}
  - FlagsStorageComponent:
      events:
        - {enumValue: OnStructureEvents.OnConvert_Enter, saveKey: door, onStartEvents: [Tumor.Hide]}
        - {enumValue: OnStructureEvents.OnConvert_Exit, saveKey: door, action: RemoveFlag, onStartEvents: [Tumor.Show]}
  - LES_GObjActivator:
      events: [{enumValue: Tumor.Hide, deactivateObjsList: [Leaf]}, {enumValue: Tumor.Show, activateObjsList: [Leaf]}]
children: [{name: Leaf}])";

    // Declared before the app and so destroyed after it, which keeps the folder in place until the
    // app has ended.
    test::TemporaryFolder folder;
    std::optional<ModelApp> app;
};

TEST_F(SavingTest, RecordsSurviveRestartsEvenOneWithoutTheirOwners) {
    Launch();
    {
        TestStats stats;
        const auto money = MakeSaved<Currencies>();
        const auto materials = MakeSaved<GameplayResources>();
        const auto level = MakeSaved<TestLevel>();
        const auto store = MakeSaved<PlayerStore>(stats.comparer);
        money->Transfer(CurrencyType::Hard, 7);
        money->Withdraw(CurrencyType::Hard, 2);
        materials->Transfer(GameplayResourceType::Meat, 3);
        store->StoredCurrencies().Transfer(CurrencyType::Soft, 4);
        store->AddStoredSize(1.5F);
        // Exp that is added in answer to the save event must still get into this save. From the
        // table 0, 10, 20, 30 the 12 exp give level 1 with 2 left over.
        Oxa::EventAggregator::AddListener<OnPreGameSave>(level.get(), [&](const OnPreGameSave&) { level->AddExp(12); });
        app->saves->Save();
    }
    // In this run nobody claims the records, yet saving has to write them back unchanged for the
    // next run.
    Launch().saves->Save();
    Launch();

    TestStats stats;
    const auto money = MakeSaved<Currencies>();
    const auto level = MakeSaved<TestLevel>();
    const auto store = MakeSaved<PlayerStore>(stats.comparer);
    EXPECT_EQ(money->GetBalance(CurrencyType::Hard), 5);
    EXPECT_EQ(money->GetTotalSpended(CurrencyType::Hard), 2);
    EXPECT_EQ(MakeSaved<GameplayResources>()->GetBalance(GameplayResourceType::Meat), 3);
    EXPECT_EQ(level->Level(), 1);
    EXPECT_EQ(level->CurrExp(), 2);
    EXPECT_EQ(store->CurrStoreSize(), 1.5F);
    EXPECT_EQ(store->StoredCurrencies().GetBalance(CurrencyType::Soft), 4);

    std::ifstream file(folder.Path() / "data.s");
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The names are part of the file format: a record whose class or member has another name
    // cannot be read, so renaming one in the code would lose existing saves.
    for (const char* name :
         {"Tarvenhold.Data.SaveLoadManager+SaveData", "keyToData", "Currencies+Data", "totalSpendCurrencies",
          "GameplayResources+Data", "totalSpendResources", "LevelSaveData", "currLevel", "currExp",
          "PlayerStore+SaveData", "currStoreSize", "PlayerStoreCurrencies", "PlayerStoreGameplayResources"}) {
        EXPECT_THAT(bytes, HasSubstr(name));
    }
}

TEST_F(SavingTest, AProgressResetEmptiesAllButTheWallets) {
    Launch();
    const auto money = MakeSaved<Currencies>();
    const auto level = MakeSaved<TestLevel>();
    money->Transfer(CurrencyType::Soft, 9);
    level->AddExp(35);
    Prefs::SetInt("seen", 1);
    {
        // Its owner is gone after this block, so the record is left with the save manager alone,
        // and the reset has to remove it there too.
        const auto gone = MakeSaved<GameplayResources>();
        app->saves->Save();
    }

    SaveLoadManager::DeleteSaves();
    // Loading after the deletion is what empties the living objects. The level falls back to 0,
    // while the wallet keeps its 9.
    app->saves->Load();
    app->saves->Save();
    EXPECT_EQ(money->GetBalance(CurrencyType::Soft), 9);
    EXPECT_EQ(level->Level(), 0);
    EXPECT_FALSE(Prefs::HasKey("seen"));
    EXPECT_FALSE(app->saves->GetDataByKey("GameplayResources"));
}

TEST_F(SavingTest, AFailedSaveWarnsAndDoesNotClaimSuccess) {
    Launch();
    // Stands in the way of the save file, so the write fails; the only trace may be one warning
    // and no message of success.
    Block("data.s");
    app->saves->Save();
    EXPECT_EQ(app->Logged("[warning]"), 1);
    EXPECT_EQ(app->Logged("Saved!"), 0);
}

TEST_F(SavingTest, ADamagedFileStartsAnEmptyGame) {
    Launch();
    MakeSaved<TestLevel>()->AddExp(15);
    app->saves->Save();
    // The records' map, of a class with a long name and no values.
    nrbf::Document document = nrbf::Read(Files::Read(folder.Path() / "data.s").value());
    for (auto& [id, object] : document.objects) {
        auto* map = std::get_if<nrbf::Instance>(&object);
        // Picks out the map of records by its shape: an instance with two values whose first
        // member is `keys`.
        if (!map || map->values.size() != 2 || map->type->members[0].name != "keys") continue;
        map->type = std::make_shared<nrbf::Class>(nrbf::Class{std::string(100'000, 'M'), {map->type->members[0]}});
        // The new class has one member, so one value has to go, or the document would no longer be
        // consistent enough to write.
        map->values.pop_back();
    }
    // One file is no save at all; the other is well formed but holds the wrong class. Both have to
    // end in an empty game that still counts as loaded.
    for (const std::string& damaged : {std::string("not a save"), nrbf::Write(document)}) {
        Files::Write(folder.Path() / "data.s", damaged);
        Launch();
        EXPECT_EQ(app->Logged("LoadFromFile exeption"), 1);
        EXPECT_EQ(app->Logged("Loaded!"), 1);
        EXPECT_EQ(MakeSaved<TestLevel>()->Level(), 0);
        for (const std::string& line : app->Log()) EXPECT_LT(line.size(), 400U) << "values are logged short";
    }
}

TEST_F(SavingTest, EachRecordIsReadOnItsOwn) {
    Launch();
    StoredObject moneyRecord;
    {
        const auto money = MakeSaved<Currencies>();
        const auto level = MakeSaved<TestLevel>();
        money->Transfer(CurrencyType::Soft, 9);
        level->AddExp(15);
        app->saves->Save();
        // Kept after its owner is gone, to go into the files that are put together by hand below.
        moneyRecord = money->GetData();
    }
    const std::string good = Files::Read(folder.Path() / "data.s").value();
    // Changes the first place only. The replacements used here are as long as what they replace,
    // so the lengths stored in the file stay right and nothing but the name is wrong.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // Makes a valid save that always has the money record, so that each case can check that it
    // survives its damaged neighbour.
    const auto withRecords = [&moneyRecord](std::vector<std::pair<std::string, StoredObject>> records) {
        auto data = std::make_shared<SaveLoadManager::SaveData>();
        data->keyToData["Currencies"] = moneyRecord;
        for (auto& [key, record] : records) data->keyToData[key] = std::move(record);
        return Serialize(data);
    };
    const auto level = [](int currLevel) {
        LevelSaveData record;
        record.currLevel = currLevel;
        return StoredObject::Of(record);
    };
    // Where the class name of the level record begins; cutting here leaves whole only what was
    // written before it.
    const std::size_t levelRecord = good.find("ShareComponents.LevelSaveData");
    // A key out of the file is shown as far as its first 200 letters.
    const std::string longKey = std::string(199, 'x') + std::string(100000, 'y');
    const std::string shownKey = "\"" + std::string(199, 'x') + "y\"";
    std::string longKeyLost = withRecords({{longKey, level(3)}});
    // 13 is the length of `LevelSaveData`, so the name keeps its size.
    longKeyLost.replace(longKeyLost.find("LevelSaveData"), 13, "LevelSaveDatu");
    // What was done to the file and what has to follow from it. The undamaged file gives level 1,
    // from 15 exp, so 0 means that the level was lost and 2 that it came from a record made by
    // hand. A key one letter off is taken for the known one, unless two records could claim it;
    // then both are left out with a warning each.
    const struct {
        const char* damage;
        std::string bytes;
        std::string warning;
        int level;
        int warnings;
        bool isKeptAside;
    } cases[] = {
        {"its class renamed", replaced("ShareComponents.LevelSaveData", "ShareComponents.LevelSaveDatu"),
         "The record \"PlayerLevel\" of the save cannot be read", 0, 1, true},
        {"a member renamed", replaced("currExp", "currExq"), "The record \"PlayerLevel\" of the save cannot be read", 0,
         1, true},
        {"null in its place", withRecords({{"PlayerLevel", nullptr}}), "The save holds nothing under \"PlayerLevel\"",
         0, 1, false},
        {"a record of another class", withRecords({{"PlayerLevel", StoredObject::Of(PlayerStore::SaveData{})}}),
         "The save holds a record of another class under \"PlayerLevel\"", 0, 1, true},
        {"its key changed", replaced("PlayerLevel", "PlayerL%vel"),
         "under \"PlayerL%vel\", a key that the game never writes; it is taken for \"PlayerLevel\"", 1, 1, true},
        {"a key that is not the game's", withRecords({{"PlayerLevel", level(2)}, {"Mystery", level(3)}}),
         "under \"Mystery\", a key that the game never writes; it is left out", 2, 1, true},
        {"two records that a key could be", withRecords({{"PlayerLeve1", level(2)}, {"PlayerLeve2", level(3)}}),
         "under \"PlayerLeve1\", a key that the game never writes; it is left out", 0, 2, true},
        {"cut short inside the level's record", good.substr(0, levelRecord),
         "is damaged, and what lies whole before the damage is kept", 0, 2, true},
        {"its end lost", good.substr(0, good.size() - 1), "is damaged, and what lies whole before the damage is kept",
         1, 1, true},
        // The first mention of the map's class is the type of the member that holds it, which is not checked.
        {"the map's class renamed", replaced("System.Object]\x02", "System.Objekt]\x02"),
         "is damaged, and what lies whole before the damage is kept", 1, 1, true},
        {"the map's keys renamed", replaced("keys", "kets"), "lacks the member keys", 1, 1, true},
        {"a long key that is not the game's", withRecords({{"PlayerLevel", level(2)}, {longKey, level(3)}}),
         "under " + shownKey + ", a key that the game never writes; it is left out", 2, 1, true},
        {"a long key whose record cannot be read", longKeyLost,
         "The record " + shownKey + " of the save cannot be read", 0, 1, true},
    };
    for (const auto& [damage, bytes, warning, levelAfter, warnings, isKeptAside] : cases) {
        SCOPED_TRACE(damage);
        // The copy set aside by the case before would otherwise be found in a case that must not
        // make one.
        std::filesystem::remove(folder.Path() / "data.s.unreadable");
        Files::Write(folder.Path() / "data.s", bytes);
        Launch();
        EXPECT_EQ(MakeSaved<Currencies>()->GetBalance(CurrencyType::Soft), 9) << "the other records are kept";
        EXPECT_EQ(MakeSaved<TestLevel>()->Level(), levelAfter);
        EXPECT_EQ(app->Logged(warning), 1);
        EXPECT_EQ(app->Logged("[warning]"), warnings);
        for (const std::string& line : app->Log()) EXPECT_LT(line.size(), 400U);
        // The copy has to match the damaged file byte for byte. A null record loses nothing that
        // could be recovered, so that case keeps no copy.
        EXPECT_EQ(Files::Read(folder.Path() / "data.s.unreadable"), isKeptAside ? std::optional(bytes) : std::nullopt);
        EXPECT_EQ(Files::Read(folder.Path() / "data.s"), bytes) << "it stays until a save replaces it";
    }
}

TEST_F(SavingTest, AFlaggedChangeIsReplayedUntilItIsRemovedClearedOrDeletedEvenWhenThePreferencesGo) {
    Launch();
    EXPECT_FALSE(DoorStartsOpen());
    Raise(SpawnDoor(), OnStructureEvents::OnConvert_Enter);
    // The flag has to last through changes of scene before it is saved.
    app->LoadScene("Empty");
    app->LoadScene("Empty");
    app->saves->Save();

    Launch();
    EXPECT_TRUE(DoorStartsOpen());
    Raise(SpawnDoor(), OnStructureEvents::OnConvert_Exit);
    EXPECT_FALSE(DoorStartsOpen());

    // Started without a save, so the flag comes back from the file as it was before the removal.
    Launch();
    EXPECT_TRUE(DoorStartsOpen()) << "the removal was never saved";
    std::filesystem::remove(folder.Path() / "prefs.json");
    Launch();
    EXPECT_TRUE(DoorStartsOpen()) << "the flags do not depend on the preferences";
    // Clearing works on the flags in memory, and only the save after it makes the change last.
    FlagsStorage::Clear();
    app->saves->Save();
    Launch();
    EXPECT_FALSE(DoorStartsOpen());

    Raise(SpawnDoor(), OnStructureEvents::OnConvert_Enter);
    app->saves->Save();
    SaveLoadManager::DeleteSaves();
    Launch();
    EXPECT_FALSE(DoorStartsOpen()) << "deleted saves leave no flag behind";
}

TEST_F(SavingTest, TheRecordsAreSavedWhenTheFlagsCannotBeButTheSaveIsNotToldAsDone) {
    Launch();
    // Reads the flags while their path is still free, so that only writing them fails later.
    FlagsStorage::TryInit();
    Block("VisualFlags.s");
    app->saves->Save();
    // The two files are written independently: the records arrive although the flags do not, but
    // the save as a whole is not reported as done.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "data.s"));
    EXPECT_EQ(app->Logged("[warning]"), 1);
    EXPECT_EQ(app->Logged("Saved!"), 0);
}

TEST(FlagId, HashesUtf16UnitsUpToAZero) {
    // The expected hash of two units. Both sums start at 5381, the first unit goes into one and
    // the second into the other, each as 5381 * 33 = 177573 xor the unit. They are then joined in
    // unsigned arithmetic, which wraps around at 32 bits.
    const auto ofTwo = [](std::uint32_t even, std::uint32_t odd) {
        return static_cast<int>((5381 * 33 ^ even) + (5381 * 33 ^ odd) * 1566083941U);
    };
    EXPECT_EQ(FlagsStorage::FlagId(""), 371857150);
    // The length is given because a plain literal would already end at the zero. The hash has to
    // stop there itself and ignore the c.
    EXPECT_EQ(FlagsStorage::FlagId(std::string_view("ab\0c", 4)), ofTwo('a', 'b'));
    // Two and three bytes in UTF-8, but one UTF-16 unit each.
    EXPECT_EQ(FlagsStorage::FlagId("Я€"), ofTwo(0x42F, 0x20AC));
    // One character beyond 16 bits, which UTF-16 splits into a pair of units, so it hashes like
    // two letters.
    EXPECT_EQ(FlagsStorage::FlagId("\U0001F511"), ofTwo(0xD83D, 0xDD11));
}

}  // namespace
}  // namespace Tarvenhold
