#include "engine/storage/files.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/folders.h"

namespace {

using namespace engine;

class FilesTest : public testing::Test {
protected:
    test::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "save";
};

TEST_F(FilesTest, AKillWhileWritingLeavesTheOldOrTheNewContent) {
    const std::string versions[] = {std::string(300000, 'a'), std::string(100000, 'b')};
    Files::Write(file, versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // The child writes until it is killed.
            for (int i = 1;; ++i) Files::Write(file, versions[i % 2]);
        }
        usleep(500 + 370 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string content = Files::Read(file).value();
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << content.size();
    }
}

TEST_F(FilesTest, AFullDiskThrowsAndLeavesOnlyTheOldFile) {
    Files::Write(file, "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{10, usual.rlim_max};
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(file, std::string(100, 'x')), StorageError);
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);

    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(FilesTest, KeepingAsideNeverLosesAnEarlierFile) {
    for (const char* content : {"first", "second"}) {
        Files::Write(file, content);
        EXPECT_TRUE(Files::KeepAside(file));
    }
    EXPECT_EQ(Files::Read(file), std::nullopt);
    EXPECT_EQ(Files::Read(folder.Path() / "save.unreadable"), "second");
    EXPECT_EQ(Files::Read(folder.Path() / "save.unreadable.1"), "first");
}

}  // namespace
