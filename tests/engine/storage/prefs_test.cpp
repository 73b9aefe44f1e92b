/*
 * Checks how preferences are stored: when they reach the disk, which values survive a damaged
 * file, and what is logged about it. A test usually writes prefs.json by hand, starts an
 * application on that folder, and compares the values, the count of warnings and the text on disk.
 * Ending an application commits its changes, so inner scopes mark where one run stops and the file
 * may be looked at. What could not be fully read is kept beside it as prefs.json.unreadable.
 */
#include "engine/storage/prefs.h"

#include "engine/scene/app.h"
#include "engine/storage/files.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace {

using namespace engine;
using test::TestApp;
using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    // Gives "no file" where there is none, so that a missing file fails a comparison readably.
    std::string OnDisk() const { return Files::Read(file).value_or("no file"); }

    test::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.json";
    // Each application started with this setup shares the folder, which lets a second one read
    // what the first one wrote.
    const TestApp::Setup setup{.dataFolder = folder.Path()};
};

TEST_F(PrefsTest, QuittingCommitsAndEachValueKeepsItsKind) {
    {
        TestApp app(setup);
        Prefs::SetInt("count", -3);
        Prefs::SetFloat("whole", 2);
        Prefs::SetFloat("time", 0.7F);
        // Not a number is not stored at all, as HasKey shows in the second run.
        Prefs::SetFloat("lost", NAN);
        Prefs::SetString("a \"key\"", "Жук\n");
        // Brackets, a quote and a backslash inside strings must not be taken for structure when
        // the file is read back.
        Prefs::SetString("[{", "\"]}\\");
        Prefs::SetInt("gone", 1);
        Prefs::DeleteKey("gone");
    }
    TestApp app(setup);
    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_EQ(Prefs::GetFloat("time"), 0.7F);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    // The float 2 is still a float after the round trip, so asking for an int gives the default.
    EXPECT_EQ(Prefs::GetInt("whole", 9), 9);
    EXPECT_EQ(Prefs::GetString("a \"key\""), "Жук\n");
    EXPECT_EQ(Prefs::GetString("[{"), "\"]}\\");
    EXPECT_FALSE(Prefs::HasKey("gone") || Prefs::HasKey("lost"));

    Prefs::DeleteAll();
    app.Quit();
    EXPECT_EQ(OnDisk(), "{\n}\n");
}

TEST_F(PrefsTest, IsOnDiskWhenFocusIsLostAndAfterEveryCommitOutOfFocus) {
    TestApp app(setup);
    Prefs::SetInt("a", 1);
    App::SetFocus(false);
    app.RunFrames();
    EXPECT_THAT(OnDisk(), HasSubstr("\"a\": 1"));

    Prefs::SetInt("a", 2);
    Prefs::Save();
    // No frame runs after Save: out of focus the commit itself has to write.
    EXPECT_THAT(OnDisk(), HasSubstr("\"a\": 2"));
}

TEST_F(PrefsTest, IsWrittenOnlyWhenChanged) {
    // Written without the space after the colon that the engine puts there, so a rewrite would
    // show even with equal values.
    Files::Write(file, R"({"a":1})");
    TestApp app(setup);
    Prefs::SetInt("a", 1);
    // Setting the value already there and deleting a missing name do not count as changes.
    Prefs::DeleteKey("b");
    Prefs::Save();
    app.Quit();
    EXPECT_EQ(OnDisk(), R"({"a":1})");
}

TEST_F(PrefsTest, ASteadyCommitAllocatesNothingAndWritesTheSameText) {
    Files::Write(file, R"({"name": "Жук", "count": 3})");
    TestApp app(setup);
    const auto commit = [](int second) {
        Prefs::SetFloat("time", static_cast<float>(second) + 0.5F);
        Prefs::SetInt("count", second);
        Prefs::Save();
    };
    // Three commits let the buffers grow first. From 10 to 19 the numbers keep their length, so
    // later texts need no more room.
    for (int second = 10; second < 13; ++second) commit(second);
    for (int second = 13; second < 20; ++second) EXPECT_EQ(test::AllocationsIn([&] { commit(second); }), 0U);

    App::SetFocus(false);
    app.RunFrames();
    // Names come out sorted, whatever their order in the file or in the calls.
    EXPECT_EQ(OnDisk(), "{\n  \"count\": 19,\n  \"name\": \"Жук\",\n  \"time\": 19.5\n}\n");
}

TEST_F(PrefsTest, ADamagedFileGivesAWarningAndDefaultsAndIsKept) {
    // Nothing whole before the damage.
    for (const char* damaged : {"", R"({"a": 1)", R"({"a": 1 "b": 2})", "[1]"}) {
        Files::Write(file, damaged);
        TestApp app(setup);
        EXPECT_EQ(Prefs::GetInt("a", 5), 5);
        EXPECT_EQ(app.Logged("[warning] The preferences"), 1);
        EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.unreadable"), damaged);
    }
}

TEST_F(PrefsTest, ADamagedFileKeepsEveryPreferenceWholeBeforeTheDamageAndIsKept) {
    // Each member is whole once its comma or the closing brace follows it: a cut can fall inside a number.
    const std::string_view before = R"({"a": 1, "b": "x")";
    // The 12 at the end of the first case could be the start of 123, so c is dropped. The last
    // case has a zero byte inside and needs its length of 13, or it would end there.
    for (const std::string_view after :
         std::initializer_list<std::string_view>{R"(, "c": 12)", R"(, "c)", ", ", ",}", R"(, "c": 1 2})", "} x",
                                                 R"(}{"c": 1})", std::string_view(", \"c\": \"x\0y\"}", 13)}) {
        const std::string text = std::string(before) + std::string(after);
        SCOPED_TRACE(text);
        Files::Write(file, text);
        {
            TestApp app(setup);
            EXPECT_EQ(Prefs::GetInt("a"), 1);
            EXPECT_EQ(Prefs::GetString("b"), "x");
            EXPECT_FALSE(Prefs::HasKey("c"));
            EXPECT_EQ(app.Logged("[warning] The preferences in " + file.string() + " are damaged"), 1);
            EXPECT_EQ(app.Logged("[warning]"), 1);
        }
        EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.unreadable"), text);
        // Nothing was set in this run; the repaired text is written because the file on disk no
        // longer matches what was read.
        EXPECT_EQ(OnDisk(), "{\n  \"a\": 1,\n  \"b\": \"x\"\n}\n") << "what was read is written";
        std::filesystem::remove(folder.Path() / "prefs.json.unreadable");
    }
}

TEST_F(PrefsTest, AValueOfAnotherKindOrThatCannotBeReadIsLeftOutAloneAndTheFileIsKept) {
    // Depth is counted from the value: 33 levels are no more harm than one.
    const std::string deep = std::string(33, '[') + std::string(33, ']');
    // Covers other kinds, numbers a float cannot hold (3.4028236e38 is just above its largest
    // value, 1e-50 far below its smallest), bytes that are not UTF-8, half a surrogate pair and
    // tokens that are not JSON.
    for (const std::string& odd :
         std::initializer_list<std::string>{"true", "null", "[1]", "{\"b\": 2}", "1e-50", "3.4028236e38", "1e308",
                                            "-1e308", deep, "\"ab\xFF\"", "\"\\ud800\"", "01", "nul"}) {
        SCOPED_TRACE(odd);
        const std::string text = fmt::format(R"({{"a": 1, "odd": {}, "f": 0.5, "t": "x"}})", odd);
        Files::Write(file, text);
        {
            TestApp app(setup);
            EXPECT_EQ(Prefs::GetInt("a"), 1);
            EXPECT_EQ(Prefs::GetFloat("f"), 0.5F);
            EXPECT_EQ(Prefs::GetString("t"), "x");
            EXPECT_FALSE(Prefs::HasKey("odd"));
            EXPECT_EQ(app.Logged("[warning] The preference \"odd\""), 1);
            // The second count makes sure that the warning about this one value is the only one.
            EXPECT_EQ(app.Logged("[warning]"), 1);
        }
        EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.unreadable"), text);
        EXPECT_EQ(OnDisk(), "{\n  \"a\": 1,\n  \"f\": 0.5,\n  \"t\": \"x\"\n}\n") << "what was read is written";
        std::filesystem::remove(folder.Path() / "prefs.json.unreadable");
    }
}

// The length of 30 is 3 bytes of mark, 25 of text and 2 zeros; without it the string would end
// before the zeros. The sum of 4 is 1 + 3, so both neighbours of the bad name survive.
TEST_F(PrefsTest, ANameThatCannotBeReadLosesOnlyItsValue) {
    // Neither an editor's byte-order mark before it nor the zeros a crash can leave after it are damage.
    Files::Write(file, std::string("\xEF\xBB\xBF{\"a\": 1, \"b\xFF\": 2, \"c\": 3}\0\0", 30));
    TestApp app(setup);
    EXPECT_EQ(Prefs::GetInt("a") + Prefs::GetInt("c"), 4);
    EXPECT_EQ(app.Logged("[warning] A preference named \"b?\" cannot be read"), 1);
}

TEST_F(PrefsTest, ANameGivenTwiceKeepsItsLastValueAndTheFile) {
    const std::string text = R"({"a": 1, "b": 2, "a": 3})";
    Files::Write(file, text);
    {
        TestApp app(setup);
        EXPECT_EQ(Prefs::GetInt("a"), 3);
        EXPECT_EQ(Prefs::GetInt("b"), 2);
        // One warning for the repeated name; b, which stands between the two, is untouched.
        EXPECT_EQ(app.Logged("[warning] The preference \"a\" is there twice"), 1);
    }
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.unreadable"), text) << "the value that is not kept is";
}

TEST_F(PrefsTest, ALargeValueIsLoggedShortAndCostsLittleToLeaveOut) {
    std::string nested(31, '[');
    for (int i = 0; i < 200'000; ++i) nested += "1,";
    // The last comma becomes the first closing bracket, and 30 more make 31, as many as were
    // opened.
    nested.back() = ']';
    nested.append(30, ']');
    Files::Write(file, fmt::format(R"({{"a": 1, "big": {}, "long": "{}"}})", nested, std::string(1'000'000, 'x')));
    TestApp app(setup);
    // The first access is measured, so loading on first use counts as well. The limit of 1000 is
    // far below the 200,000 numbers, which therefore cannot cost an allocation each.
    EXPECT_LT(test::AllocationsIn([] { EXPECT_EQ(Prefs::GetInt("a"), 1); }), 1000U);
    EXPECT_EQ(Prefs::GetString("long").size(), 1'000'000U);
    // Includes the warning about "big", whose value alone has over 400,000 characters.
    for (const std::string& line : app.Log()) EXPECT_LT(line.size(), 400U);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeitherKeptAsideNorWrittenOver) {
    Files::Write(file, R"({"a": 1})");
    // Only prefs.json fails; other files are read as usual.
    Files::SetReadFaults([this](const std::filesystem::path& path, bool) { return path == file ? EIO : 0; });
    {
        TestApp app(setup);
        EXPECT_EQ(Prefs::GetInt("a", 5), 5);
        // Reading works again from here on, yet the write must still not happen: the values in the
        // file were never seen and would be lost.
        Files::SetReadFaults(nullptr);
        Prefs::SetInt("a", 2);
        App::SetFocus(false);
        app.RunFrames();
        EXPECT_EQ(app.Logged("[error]"), 1);
        EXPECT_EQ(app.Logged("[warning]"), 0);
    }
    EXPECT_EQ(OnDisk(), R"({"a": 1})");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.unreadable"));
    TestApp app(setup);
    EXPECT_EQ(Prefs::GetInt("a"), 1) << "the next run reads it";
}

TEST_F(PrefsTest, AnUnwritableFolderWarnsOnceAndIsTriedAgain) {
    TestApp app(setup);
    // Without the folder each write fails, while the application and its values in memory go on.
    std::filesystem::remove_all(folder.Path());
    App::SetFocus(false);
    for (int second = 0; second < 3; ++second) {
        Prefs::SetInt("a", second);
        Prefs::Save();
    }
    // Three failed commits give one warning, not one each.
    EXPECT_EQ(app.Logged("[warning] The preferences were not saved"), 1);
    EXPECT_EQ(Prefs::GetInt("a"), 2);

    std::filesystem::create_directory(folder.Path());
    // No value has changed since the last attempt; the failed write is still pending and is made
    // up for now.
    Prefs::Save();
    EXPECT_THAT(OnDisk(), HasSubstr("\"a\": 2"));
}

}  // namespace
