#include "engine/storage/files.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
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

TEST_F(FilesTest, AFailedReadIsAReadErrorAndAnInterruptedOneIsTriedAgain) {
    const std::string content(40000, 'c');
    Files::Write(file, content);
    const struct {
        int code;
        bool isOpen;
        bool isRetried;
    } cases[] = {{EIO, false, false},   {EIO, true, false},    {EMFILE, true, false},
                 {ENOMEM, true, false}, {EACCES, true, false}, {EISDIR, false, false},
                 {EINTR, true, true},   {EINTR, false, true},  {EAGAIN, false, true}};
    for (const auto& [code, isOpen, isRetried] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", std::generic_category().message(code), isOpen ? "open" : "read"));
        int calls = 0;
        // Fails the second read of a file read in three, or the first open.
        Files::SetReadFaults([&](const std::filesystem::path&, bool open) {
            return open == isOpen && ++calls == (isOpen ? 1 : 2) ? code : 0;
        });
        if (isRetried) {
            EXPECT_EQ(Files::Read(file), content);
        } else {
            EXPECT_THROW(Files::Read(file), ReadError);
        }
    }
    Files::SetReadFaults(nullptr);
    EXPECT_EQ(Files::Read(folder.Path() / "missing"), std::nullopt);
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
