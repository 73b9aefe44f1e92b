/*
 * Checks saving, loading and deleting of values as files in the application's data folder, and the
 * Base64 wrapping of text. A missing or empty file counts as no value, while damaged content is
 * logged and set aside and failed saves throw.
 */
#include "toolkit/utils/data_utils.h"

#include "engine/scene/app.h"
#include "engine/storage/files.h"
#include "support/test_app.h"

namespace {

using namespace engine;
using namespace Oxa;

struct Score {
    int points = 0;
    ENGINE_STORED("Sample.Score", points)
};

std::shared_ptr<Score> LoadScore() {
    return DataUtils::LoadFromFile<std::shared_ptr<Score>>("data", ".s");
}

TEST(DataUtils, SavesLoadsAndDeletesByNameAndExtension) {
    test::TestApp app;
    DataUtils::SaveAsFile(Score{3}, "data", ".s");
    // Name and extension are simply joined, with no dot added. This writes datas beside data.s,
    // and "da" with "tas" reads it back.
    DataUtils::SaveAsFile(4.5F, "data", "s");
    EXPECT_EQ(LoadScore()->points, 3);
    EXPECT_EQ(DataUtils::LoadFromFile<float>("da", "tas"), 4.5F);

    DataUtils::DeleteFile("data", ".s");
    // Deleting a file that no longer exists is silent, as the empty log at the end confirms.
    DataUtils::DeleteFile("data", ".s");
    EXPECT_EQ(LoadScore(), nullptr);
    Files::Write(App::DataFolder() / "data.s", "");
    EXPECT_EQ(LoadScore(), nullptr);
    EXPECT_THAT(app.Log(), testing::IsEmpty());
}

TEST(DataUtils, AnUnreadableFileIsReportedAndOutlivesTheNextSave) {
    // Three kinds of damage: bytes that are no stored data, a valid value of another type, and a
    // Score cut off after 30 bytes.
    for (const std::string& bytes : {std::string("garbage"), Serialize(7), Serialize(Score{}).substr(0, 30)}) {
        test::TestApp app;
        Files::Write(App::DataFolder() / "data.s", bytes);
        EXPECT_EQ(LoadScore(), nullptr);
        EXPECT_EQ(app.Logged("[error] LoadFromFile exeption: "), 1);
        DataUtils::SaveAsFile(Score{}, "data", ".s");
        // The save succeeds under the old name, and the bytes that could not be read remain
        // available beside it.
        EXPECT_EQ(Files::Read(App::DataFolder() / "data.s.unreadable"), bytes);
    }
}

TEST(DataUtils, AFailedSaveReachesTheCallerAndKeepsTheOldFile) {
    test::TestApp app;
    DataUtils::SaveAsFile(Score{3}, "data", ".s");
    // This save aims at the existing file, so it has to fail before the old content is touched.
    EXPECT_THROW(DataUtils::SaveAsFile(StoredObject::Of(Score{4}), "data", ".s"), StorageError);
    EXPECT_THROW(DataUtils::SaveAsFile(Score{4}, "no/folder", ".s"), StorageError);
    EXPECT_EQ(LoadScore()->points, 3);
}

TEST(DataUtils, WrapsATextInBase64WithSpareZeros) {
    const std::string wrapped = DataUtils::JsonToBase64String(R"({"имя": 1})");
    // In Base64 an A stands for six zero bits, so this ending means that the wrapped data closes
    // with zero bytes. Reading back must drop them, or the text would not compare equal.
    EXPECT_TRUE(wrapped.ends_with("AAAA=="));
    EXPECT_EQ(DataUtils::Base64ToString(wrapped), R"({"имя": 1})");
    EXPECT_THROW(DataUtils::Base64ToString("AAAA"), StorageError);
}

}  // namespace
