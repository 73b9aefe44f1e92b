/*
 * Starts the whole game on folders of saved files and checks that progress survives quitting,
 * failing reads and writes, damaged bytes and absurd numbers. Launch stands for one run: building
 * it loads the edition's first scene, and a later Launch on the same folder shows what the earlier
 * one left there. Many tests first play a sound save, copy its folder for each case and harm one
 * file of the copy. The helpers before the tests rewrite the numbers inside a save or count its
 * NaNs. Log lines tell whether a loss was reported, and files ending in ".unreadable" whether the
 * old bytes were kept.
 */
#include <ranges>

#include "app/types.h"
#include "classic/scene/game_context.h"
#include "engine/math/random.h"
#include "engine/scene/app.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf/shapes.h"
#include "framework/saves/binary_serializer.h"
#include "framework/saves/data_manager.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "model/saving/save_load_manager.h"
#include "pivot/boot/player_vossel_context.h"
#include "playtest/script.h"
#include "support/test_app.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// One run of the pivot edition, from launch.
struct Launch : test::TestApp {
    // An edition other than "pivot" is taken to reach its stage in the scene "Game".
    explicit Launch(const fs::path& folder, std::string_view edition = "pivot")
        : TestApp({.types = {app::RegisterGameTypes}, .contentFolder = test::ContentFolder(), .dataFolder = folder}),
          stage(edition == "pivot" ? "VosselPrototype" : "Game") {
        Scenes::Load(Content::FirstSceneOf(edition));
    }

    void Play(std::string_view script) {
        playtest::Session session(GetApplication());
        playtest::Script(script).Run(session);
    }
    /// Whether a warning or an error named the file.
    bool Reported(const fs::path& file) const {
        return std::ranges::any_of(Log(), [name = file.string()](const std::string& line) {
            return (line.starts_with("[warning]") || line.starts_with("[error]")) &&
                   line.find(name) != std::string::npos;
        });
    }
    bool ReachesTheStage() {
        return RunUntil([this] { return Scenes::Current() == stage; });
    }
    /// Whether the bot, playing as a person would, ends the stage it is on: no tutorial holds the game still for
    /// something the player cannot do.
    bool EndsTheStage() {
        // A script that throws is turned into a test failure with its message, so the caller can
        // go on to its checks of the files.
        try {
            Play("play-until publisher level-completed");
            return true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return false;
        }
    }
    /// The player's level, in either edition.
    ExpLevelBase<>& PlayerLevel() const {
        if (stage == "Game") return *Classic::GameContext::Instance().Player().playerLevel;
        return Level();
    }
    static VosselPlayerLevel& Level() { return *RequiredService<PlayerVosselContext>().playerLevelCtrl; }
    // It reads the services of the running game, so a game must be alive and past its boot. The
    // tuple holds values, which may be compared after that game has ended.
    static auto Progress() {
        return std::tuple(Level().Level(), Level().CurrExp(),
                          RequiredService<Currencies>().GetBalance(CurrencyType::Soft));
    }

    const std::string_view stage;
};

/// Calls `visit` with each number of a stored stream but the keys of its maps and sets.
void ForEachNumber(nrbf::Document& document, const std::function<void(nrbf::Primitive&)>& visit) {
    std::set<int32_t> keys;
    // The ids of the key arrays are gathered in a pass of their own, because an array may be
    // stored before the object that refers to it. Keys are left out since giving them one value
    // would turn a map's entries into duplicates.
    for (const auto& [id, object] : document.objects) {
        const auto* instance = std::get_if<nrbf::Instance>(&object);
        for (std::size_t i = 0; instance && i < instance->values.size(); ++i) {
            const auto* items = std::get_if<nrbf::Reference>(&instance->values[i]);
            if (items && instance->type->members[i].name == "keys") keys.insert(items->id);
        }
    }
    for (auto& [id, object] : document.objects) {
        auto* instance = std::get_if<nrbf::Instance>(&object);
        auto* array = std::get_if<nrbf::Array>(&object);
        if (keys.contains(id) || !(instance || array)) continue;
        // Values that are not plain numbers, such as references, stay as they are, so the shape of
        // the document does not change.
        for (nrbf::Value& value : instance ? instance->values : array->values) {
            if (auto* number = std::get_if<nrbf::Primitive>(&value)) visit(*number);
        }
    }
}

/// Sets every number of a stored stream to one of two values, the keys of its maps and sets aside.
std::string WithEveryNumber(std::string_view bytes, int whole, float fraction) {
    nrbf::Document document = nrbf::Read(bytes);
    // The stored type of a number is kept: an Int64 gets the whole value widened, a Double the
    // fraction widened. Primitives of other types are not touched.
    ForEachNumber(document, [&](nrbf::Primitive& number) {
        if (number.type == nrbf::PrimitiveType::Int32) number = nrbf::ToPrimitive(whole);
        if (number.type == nrbf::PrimitiveType::Int64) number = nrbf::ToPrimitive(int64_t{whole});
        if (number.type == nrbf::PrimitiveType::Single) number = nrbf::ToPrimitive(fraction);
        if (number.type == nrbf::PrimitiveType::Double) number = nrbf::ToPrimitive(double{fraction});
    });
    return nrbf::Write(document);
}

/// The same for the preferences, in which a fraction is always finite.
std::string WithEveryPreference(std::string_view text, int whole, float fraction) {
    std::string changed;
    for (const auto line : std::views::split(text, '\n')) {
        std::string_view entry(line.begin(), line.end());
        const std::size_t colon = entry.find("\": ");
        // This expects one entry to a line. The separator is three characters long, so colon + 3
        // is where the value begins, and a value that opens with a quote is text and is copied.
        // With a whole value of -7, the line `"a": 3,` becomes `"a": -7,`.
        if (colon != std::string_view::npos && entry[colon + 3] != '"') {
            const bool isLast = !entry.ends_with(',');
            const bool isWhole = entry.find_first_of(".e", colon) == std::string_view::npos;
            // JSON has no NaN or infinity, so NaN becomes -1e30 and an infinity the largest float
            // of its sign.
            const float finite = std::isnan(fraction) ? -1e30F : Clamp(fraction, -kLargestFloat, kLargestFloat);
            changed += fmt::format("{}{}{}", entry.substr(0, colon + 3),
                                   isWhole ? fmt::to_string(whole) : fmt::format("{:.1f}", finite), isLast ? "" : ",");
        } else {
            changed += entry;
        }
        changed += '\n';
    }
    return changed;
}

/// How many of a stored stream's fractions are NaN.
int NaNs(std::string_view bytes) {
    nrbf::Document document = nrbf::Read(bytes);
    int count = 0;
    ForEachNumber(document, [&count](const nrbf::Primitive& number) {
        if (number.type == nrbf::PrimitiveType::Single) count += std::isnan(nrbf::FromBits<float>(number.bits));
        if (number.type == nrbf::PrimitiveType::Double) count += std::isnan(nrbf::FromBits<double>(number.bits));
    });
    return count;
}

TEST(Saves, QuittingInMidStageRestoresLevelExperienceAndMoney) {
    const test::TemporaryFolder folder;
    auto first = std::make_unique<Launch>(folder.Path());
    first->Play("play-until level-started 2\nplay 15");
    const auto before = Launch::Progress();
    // Without some experience gained, the comparison below could pass on a save that holds
    // nothing.
    EXPECT_GT(std::get<1>(before), 0);
    // The first game has to be gone before the second one starts on its folder.
    first.reset();

    Launch second(folder.Path());
    ASSERT_TRUE(second.ReachesTheStage());
    EXPECT_EQ(Launch::Progress(), before);
}

TEST(Saves, FilesWrittenByAnEarlierBuildStillLoad) {
    const test::TemporaryFolder folder;
    fs::copy(test::ContentFolder().parent_path() / "tests/app/earlier_save", folder.Path(),
             fs::copy_options::recursive);
    Launch game(folder.Path());
    ASSERT_TRUE(game.ReachesTheStage());
    EXPECT_EQ(Launch::Level().Level(), 5);
    EXPECT_GT(std::get<2>(Launch::Progress()), 0);
    EXPECT_FALSE(game.Reported(folder.Path()));
    EXPECT_EQ(game.Logged("[warning] The save"), 0);
    game.Quit();
    // It is looked for after quitting, so that a file put aside late in the run would be seen too.
    EXPECT_FALSE(fs::exists(folder.Path() / "data.s.unreadable"));
}

TEST(Saves, AFileThatCannotBeReadIsLeftAsItIsAndNotWrittenOver) {
    const test::TemporaryFolder sound;
    Launch(sound.Path()).Play("play-until level-started 2\nplay 5\nfocus off\nwait 0.1");
    // One fault lasts through reading, one lasts through opening, and one strikes a single read
    // and is gone at the next try. The last should pass unnoticed, while the other two make the
    // file unreadable for the whole run.
    const struct {
        int code;
        bool isOpen;
        bool isRetried;
    } faults[] = {{EIO, false, false}, {EMFILE, true, false}, {EAGAIN, false, true}};
    // Every other error is told apart in the file layer's own test; here each file meets one of each kind.
    for (const char* name : {"data.s", "prefs.json", "VisualFlags.s", "Save/phaseData"}) {
        for (const auto& [code, isOpen, isRetried] : faults) {
            SCOPED_TRACE(fmt::format("{}: {}", name, std::generic_category().message(code)));
            const test::TemporaryFolder folder;
            fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
            const fs::path file = folder.Path() / name;
            const std::optional<std::string> before = Files::Read(file);
            int calls = 0;
            Files::SetReadFaults(
                [&, code = code, isOpen = isOpen, isRetried = isRetried](const fs::path& path, bool open) {
                    const bool isIt = path.filename() == file.filename() && open == isOpen;
                    // The counter moves only on calls that match both the file and the kind of
                    // call. A retried fault hits the first of them, and a lasting one hits them
                    // all.
                    return isIt && (!isRetried || ++calls == 1) ? code : 0;
                });
            {
                Launch game(folder.Path());
                EXPECT_TRUE(game.ReachesTheStage());
                // The preferences still open the shop, though its money and its tutorial's progress are unread.
                if (name == std::string_view("data.s") && !isRetried) {
                    EXPECT_TRUE(game.EndsTheStage());
                }
                game.Play("play 3\nfocus off\nwait 0.1");
                game.Quit();
                // The faults stay on until the game has quit, so its last save meets them too.
                // They have to be off before the checks below, which read the same file.
                Files::SetReadFaults(nullptr);
                // Exactly one error line may name the file, so neither silence nor a repeated
                // complaint passes.
                const auto said = std::ranges::count_if(game.Log(), [&](const std::string& line) {
                    return line.starts_with("[error]") && line.find(file.string()) != std::string::npos;
                });
                EXPECT_EQ(said, isRetried ? 0 : 1);
                EXPECT_EQ(game.Reported(file), !isRetried);
                // A file of the game's own save that is not written over leaves that save not done.
                if (name != std::string_view("Save/phaseData")) {
                    EXPECT_EQ(game.Logged("Saved!") > 0, isRetried);
                }
                if (!isRetried) {
                    EXPECT_EQ(Files::Read(file), before) << "it is not written over";
                }
                // Nor are the other files of the save, which wait for the records to be read.
                if (name == std::string_view("data.s") && !isRetried) {
                    for (const char* part : {"prefs.json", "VisualFlags.s"}) {
                        EXPECT_EQ(Files::Read(folder.Path() / part), Files::Read(sound.Path() / part)) << part;
                    }
                    EXPECT_EQ(game.Logged(", nor over prefs.json and VisualFlags.s until the game starts again"), 1);
                }
                EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));
            }
            // With the fault gone, a new run on the same folder has to find the old progress.
            Launch next(folder.Path());
            ASSERT_TRUE(next.ReachesTheStage());
            EXPECT_EQ(Launch::Level().Level(), 1) << "the progress is still there";
        }
    }
}

TEST(Saves, TheUserRecordCountsAsOnDiskOnlyOnceWritten) {
    const test::TemporaryFolder folder;
    const test::TestApp app({.types = {app::RegisterGameTypes}, .dataFolder = folder.Path()});
    const fs::path file = folder.Path() / "Save/userData";
    fs::create_directories(file.parent_path());
    CorvelFramework::UserData asset;
    asset.SaveData();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_NE(asset.DiskStorageProgress, nullptr);

    // A file that this run could not read is not written over, so what is on disk is unknown.
    asset.DiskStorageProgress = nullptr;
    Files::SetReadFaults([&](const fs::path& path, bool) { return path == file ? EIO : 0; });
    // This failed read is what matters. The fault is lifted before the save, so the save is held
    // back by what the earlier read met and not by a fault of its own.
    EXPECT_EQ(SaveFiles::Read(file), std::nullopt);
    Files::SetReadFaults(nullptr);
    asset.SaveData();
    EXPECT_EQ(asset.DiskStorageProgress, nullptr);
}

TEST(Saves, TheSameSeedAndScriptGiveTheSameFile) {
    for (const char* edition : {"pivot", "classic"}) {
        SCOPED_TRACE(edition);
        const test::TemporaryFolder folders[2];
        for (const auto& folder : folders) Launch(folder.Path(), edition).Play("play 70\nmonkey 10");
        // The call to value() throws if the first file is missing; otherwise two missing files
        // would count as equal.
        EXPECT_EQ(Files::Read(folders[0].Path() / "data.s").value(), Files::Read(folders[1].Path() / "data.s"));
    }
}

TEST(Saves, TheGameStartsWhateverHasHappenedToAFile) {
    const test::TemporaryFolder sound;
    Files::Write(sound.Path() / "remote-config.json", R"({"BalanceType": 1})");
    // Far enough for the shop to have been opened, which only the preferences remember, and for a level to lose.
    int level = 0;
    {
        Launch first(sound.Path());
        first.Play("play-until ShopTutorial is Done!\nplay-until level-started 2\nplay 5\nfocus off\nwait 0.1");
        level = Launch::Level().Level();
    }
    // Written only when a switch changes and at a chapter's end.
    namespace framework = CorvelFramework;
    framework::BinarySerializer::Serialize(framework::SettingsData{false, true}, sound.Path() / "Save/settings");
    framework::BinarySerializer::Serialize(framework::UserCustomData(), sound.Path() / "Save/userData");

    // A fixed seed makes the noise and the changed byte the same in each run of the test.
    RandomGenerator random(1);
    for (const char* name : {"data.s", "VisualFlags.s", "Save/phaseData", "Save/userData", "Save/settings",
                             "prefs.json", "remote-config.json"}) {
        const std::string bytes = Files::Read(sound.Path() / name).value();
        std::string noise = bytes;
        for (char& c : noise) c = static_cast<char>(random.Range(0, 256));
        std::string changed = bytes;
        // The mask is not zero, so the byte is sure to differ from what it was. Where it falls is
        // left to the generator, hence the open outcome in the table below.
        changed[random.Range(0, static_cast<int>(bytes.size()))] ^= 0x55;
        // One bit of a key: "VosselPlayerL%vel".
        std::string keyChanged = bytes;
        const std::size_t key = bytes.find("VosselPlayerLevel");
        // Offset 13 is the "e" after the "L", and 0x65 ^ 0x40 is 0x25, a percent sign. In a file
        // without this key the bytes stay whole, and the table then expects no report.
        if (key != std::string::npos) keyChanged[key + 13] ^= 0x40;
        // An empty save is taken for none; an empty JSON file is as broken as any other.
        const bool isJson = fs::path(name).extension() == ".json";
        const struct {
            const char* damage;
            std::optional<std::string> content;
            std::optional<bool> isReported;  // Nothing where either may happen.
            bool keepsTheLevel = false;      // Of the save: its record lies whole before the damage.
        } cases[] = {{"missing", std::nullopt, false},
                     {"empty", "", isJson},
                     {"cut short", bytes.substr(0, bytes.size() / 2), true},
                     {"cut at four fifths", bytes.substr(0, bytes.size() * 4 / 5), true, true},
                     {"random", noise, true},
                     {"one byte changed", changed, std::nullopt},
                     {"a key changed", keyChanged, key != std::string::npos, true}};

        for (const auto& [damage, content, isReported, keepsTheLevel] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", name, damage));
            const test::TemporaryFolder folder;
            fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
            const fs::path file = folder.Path() / name;
            const fs::path aside = file.string() + ".unreadable";
            // No content stands for a missing file, so the copy is deleted instead of rewritten.
            content ? Files::Write(file, *content) : Files::Delete(file);

            Launch game(folder.Path());
            EXPECT_TRUE(game.ReachesTheStage());
            // The level is taken before the bot plays on, because ending the stage may raise it.
            const int levelAfter = Launch::Level().Level();
            if (file.filename() == "data.s") {
                EXPECT_TRUE(game.EndsTheStage());
            }
            game.Quit();
            // A warning about one record of the save need not name the file.
            const bool isSave = name == std::string_view("data.s");
            const bool reported =
                game.Reported(file) ||
                (isSave && game.Logged("[warning] The save") + game.Logged("[warning] The record") > 0);
            // Whatever of the progress is lost is told of, and kept.
            if (isSave && keepsTheLevel) {
                EXPECT_EQ(levelAfter, level);
            }
            if (isSave && content && !content->empty()) {
                // Either the level survived, or the loss was reported and the damaged bytes lie
                // aside unchanged. A silent loss is what fails here.
                EXPECT_TRUE(levelAfter == level || (reported && Files::Read(aside) == content))
                    << "the level went from " << level << " to " << levelAfter;
            }
            if (isReported) {
                EXPECT_EQ(reported, *isReported);
            }
            // The game never writes its remote values, so they need no keeping aside.
            if (file.filename() == "remote-config.json") {
                EXPECT_EQ(Files::Read(file), content);
            } else if (reported) {
                EXPECT_EQ(Files::Read(aside), content) << "it is kept";
            } else {
                // Where nothing was reported, nothing may have been put aside. The file itself may
                // be missing by now or written anew.
                EXPECT_FALSE(fs::exists(aside));
                EXPECT_NE(Files::Read(file), std::optional<std::string>("")) << "an empty file is not left behind";
            }
        }
    }

    // Nothing but the preference that opens the shop.
    const test::TemporaryFolder bare;
    Files::Write(bare.Path() / "prefs.json", R"({"UIPStatsShopButton-isOpen": 1})");
    Launch game(bare.Path());
    EXPECT_TRUE(game.ReachesTheStage());
    EXPECT_TRUE(game.EndsTheStage());
}

TEST(Saves, AbsurdValuesDoNotStopTheGame) {
    for (const int level : {-7, 12, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(level);
        const test::TemporaryFolder folder;
        {
            Launch game(folder.Path());
            ASSERT_TRUE(game.ReachesTheStage());
            const StoredObject wallet = RequiredService<Currencies>().GetData();
            (*wallet.As<Currencies::Data>()->currencies)[CurrencyType::Soft] = std::nanf("");
            // Both values are set in the running game and reach the disk when the block ends it.
            // The launch after the block is the one that has to cope with them.
            Launch::Level().SetLevel(level);
        }
        Launch game(folder.Path());
        game.Play("play 20");
        // Play starts from level 0 in all three cases, but the warning is expected for -7 and the
        // largest int alone.
        EXPECT_EQ(Launch::Level().Level(), 0);
        // A NaN would fail this comparison, so it also shows that experience still adds up.
        EXPECT_GT(Launch::Level().CurrExp(), 0);
        EXPECT_EQ(game.Logged("[warning] The stored level"), level == 12 ? 0 : 1) << "out of range, and told so";
    }
}

TEST(Saves, EveryNumberOfASaveMadeAbsurdStillPlays) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::pair<int, float> numbers[] = {{-7, std::nanf("")},
                                             {1, std::nanf("")},
                                             {std::numeric_limits<int>::max(), kInfinity},
                                             {std::numeric_limits<int>::min(), -std::numeric_limits<float>::max()},
                                             {-1, -kInfinity}};
    for (const char* edition : {"pivot", "classic"}) {
        const test::TemporaryFolder sound;
        // Losing focus makes the game save, and the short wait lets that happen before the game is
        // closed.
        Launch(sound.Path(), edition).Play("play 40\nfocus off\nwait 0.1");
        for (const auto& [whole, fraction] : numbers) {
            SCOPED_TRACE(fmt::format("{}: {} and {}", edition, whole, fraction));
            const test::TemporaryFolder folder;
            fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
            for (const char* name : {"data.s", "Save/phaseData"}) {
                const fs::path file = folder.Path() / name;
                Files::Write(file, WithEveryNumber(Files::Read(file).value(), whole, fraction));
            }
            const fs::path prefs = folder.Path() / "prefs.json";
            // The preferences are changed only if the run has written them, while value() above
            // insists that the two binary files exist.
            if (fs::exists(prefs))
                Files::Write(prefs, WithEveryPreference(Files::Read(prefs).value(), whole, fraction));
            {
                Launch game(folder.Path(), edition);
                ASSERT_TRUE(game.ReachesTheStage());
                game.Play("play 40");
                EXPECT_FALSE(game.Reported(folder.Path() / "data.s")) << "it was read";
                EXPECT_FALSE(game.Reported(prefs)) << "they were read";
                // A player whose absurd numbers put him at the highest level has no experience
                // left to gain, so that counts as playing on too.
                EXPECT_TRUE(game.PlayerLevel().CurrExp() > 0 || game.PlayerLevel().IsMaxLevel()) << "it plays on";
            }
            // Such a number would stay one, whatever was added to it.
            EXPECT_EQ(NaNs(Files::Read(folder.Path() / "data.s").value()), 0) << "it mended what it could";
            // The second launch reads what the first one wrote after mending, and an error line of
            // any kind fails it.
            Launch next(folder.Path(), edition);
            EXPECT_TRUE(next.ReachesTheStage());
            next.Play("play 10");
            EXPECT_EQ(next.Logged("[error]"), 0) << "and what it saved can be read";
        }
    }
}

TEST(Saves, ASaveIsToldAsDoneOnlyWhenEveryFileOfItWasWritten) {
    for (const char* blocked : {"", "prefs.json", "VisualFlags.s"}) {
        SCOPED_TRACE(blocked);
        const test::TemporaryFolder folder;
        Launch game(folder.Path());
        game.Play("play 12");
        // A file cannot replace a folder.
        if (*blocked) {
            fs::remove(folder.Path() / blocked);
            // The folder gets a child so that it is not empty and cannot simply be replaced by the
            // file.
            fs::create_directories(folder.Path() / blocked / "in the way");
        }
        game.Play("focus off\nwait 0.1\nfocus on\nplay 2\nfocus off\nwait 0.1");
        // The main record is written even when one of the other files is blocked; only the message
        // that the save is done is held back.
        EXPECT_TRUE(fs::is_regular_file(folder.Path() / "data.s"));
        // Focus is lost twice, so an unhindered game reports two saves.
        EXPECT_EQ(game.Logged("Saved!"), *blocked ? 0 : 2);
        EXPECT_EQ(game.Reported(folder.Path() / blocked), *blocked != 0);
    }
}

TEST(Saves, AFolderThatCannotBeWrittenGivesWarningsAndPlayGoesOn) {
    const test::TemporaryFolder folder;
    Files::Write(folder.Path() / "file", "");
    // The save folder lies below a plain file, so it cannot be created and each write in it has to
    // fail.
    Launch game(folder.Path() / "file/saves");
    game.Play("play 12\nfocus off\nwait 0.1");
    EXPECT_GT(Launch::Level().CurrExp(), 0);
    // More than one warning is asked for, so a single complaint at the start would not be enough.
    EXPECT_GT(game.Logged("[warning]"), 1);
    EXPECT_EQ(game.Logged("Saved!"), 0);
}

}  // namespace
}  // namespace Tarvenhold::Pivot
