/*
 * Checks that writing a file replaces it as a whole, whatever interrupts the writer, and that
 * reading tells a missing file from a failed read. The tests provoke real trouble with killed
 * child processes, planted links, file locks and a size limit; read errors are injected through a
 * hook. Most then look at both the content and the folder listing, since a temporary left behind
 * is a failure too. Each test works in a temporary folder of its own.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/folders.h"

namespace {

using namespace engine;

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    // Sorted, because a directory is listed in no particular order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    // Has to be declared before file, which is built from its path.
    test::TemporaryFolder folder;
    const fs::path file = folder.Path() / "save";
};

TEST_F(FilesTest, AKillWhileWritingLeavesTheOldOrTheNewContent) {
    // The two differ in letter and in length, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(300000, 'a'), std::string(100000, 'b')};
    Files::Write(file, versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // The child writes until it is killed.
            for (int i = 1;; ++i) Files::Write(file, versions[i % 2]);
        }
        // The wait grows from 500 to 7530 microseconds over the rounds, so the kills land at
        // different points of a write.
        usleep(500 + 370 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Throws when there is no file, so the old one may not vanish for a moment either.
        const std::string content = Files::Read(file).value();
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << content.size();
    }
    // What the killed writers left goes with the next write.
    Files::Write(file, "last");
    EXPECT_EQ(Names(), std::vector<std::string>{"save"});
}

TEST_F(FilesTest, WhatIsPlantedWhereATemporaryMayBeNeitherBreaksNorRedirectsAWrite) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& planted, const fs::path& victim)> plant;
        // Whether the planted thing must still be there after the write.
        bool stays;
    };
    // Links and directories stay even under the name of a temporary. Plain files go if they are
    // called save.tmp or have eight characters in the middle; three characters, or the name of
    // another file, are left alone.
    const Case cases[] = {
        {"save.tmp", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }, true},
        {"save.tmp", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, true},
        {"save.abcdEFGH.tmp", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }, true},
        // Left by a writer that was killed, as earlier versions and this one name them.
        {"save.tmp", [](const fs::path& at, const fs::path&) { Files::Write(at, "half"); }, false},
        {"save.abcdEFGH.tmp", [](const fs::path& at, const fs::path&) { Files::Write(at, "half"); }, false},
        // Like a temporary of this file, but not one.
        {"save.abc.tmp", [](const fs::path& at, const fs::path&) { Files::Write(at, "mine"); }, true},
        {"saved.abcdEFGH.tmp", [](const fs::path& at, const fs::path&) { Files::Write(at, "mine"); }, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The victim lives in another folder, so that a write following the link would change
        // something outside the one being tested.
        const test::TemporaryFolder other;
        const fs::path victim = other.Path() / "victim";
        Files::Write(victim, "precious");
        Files::Write(file, "old");
        each.plant(folder.Path() / each.name, victim);

        Files::Write(file, "new");
        EXPECT_EQ(Files::Read(file), "new");
        EXPECT_EQ(Files::Read(victim), "precious");
        // symlink_status looks at the link itself; following it would only tell whether the victim
        // exists.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder.Path() / each.name)), each.stays);
        fs::remove_all(folder.Path() / each.name);
    }
}

TEST_F(FilesTest, TheTemporaryOfAWriterStillAtWorkStays) {
    const fs::path temporary = folder.Path() / "save.abcdEFGH.tmp";
    Files::Write(temporary, "half");
    const int held = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file, not to the process, so this descriptor stands for another
    // writer even though the write below runs in the same process. An unlocked file of this name
    // would be removed, as the test above shows.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Files::Write(file, "new");
    close(held);
    EXPECT_EQ(Files::Read(temporary), "half");
}

TEST_F(FilesTest, TwoCopiesOfTheGameOnOneFolderNeverFailEachOthersWrites) {
    // Each child writes only its own version, so the final content shows whether one write got
    // mixed into the other.
    const std::string versions[] = {std::string(200000, 'a'), std::string(100000, 'b')};
    pid_t writers[2];
    for (int which = 0; which < 2; ++which) {
        writers[which] = fork();
        ASSERT_NE(writers[which], -1);
        if (writers[which] == 0) {
            try {
                for (int i = 0; i < 200; ++i) Files::Write(file, versions[which]);
            } catch (const StorageError&) {
                _exit(1);
            }
            // Ends the child on the spot: it must not go on into the test runner or tear down the
            // fixture it shares with the parent.
            _exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        // An exit code of 1 means that a write threw, and a signal fails the check as well.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string content = Files::Read(file).value();
    EXPECT_TRUE(content == versions[0] || content == versions[1]);
    EXPECT_EQ(Names(), std::vector<std::string>{"save"});
}

TEST_F(FilesTest, AFailedWriteNamesItsFile) {
    // A directory in the place of the file lets the write fail, and the listing at the end shows
    // that no temporary stays behind.
    fs::create_directory(file);
    try {
        Files::Write(file, "new");
        FAIL();
    } catch (const StorageError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write " + file.string() + ": Is a directory");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"save"});
}

TEST_F(FilesTest, AFullDiskThrowsAndLeavesOnlyTheOldFile) {
    Files::Write(file, "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process could not raise the hard one again.
    const rlimit tight{10, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the test process. Ignored, it turns
    // into an error returned by the write.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(file, std::string(100, 'x')), StorageError);
    // The limit goes back before the handler, so nothing can meet the low limit with the signal
    // active.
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
    // Only EINTR and, while reading, EAGAIN are tried again; the other codes must surface as an
    // exception.
    for (const auto& [code, isOpen, isRetried] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", std::generic_category().message(code), isOpen ? "open" : "read"));
        int calls = 0;
        // Fails the second read of a file read in three, or the first open.
        Files::SetReadFaults([&](const std::filesystem::path&, bool open) {
            // Calls of the other kind are not counted, and the fault strikes once: for EINTR at
            // read, the second read fails and the following ones go through, so the content must
            // come out whole.
            return open == isOpen && ++calls == (isOpen ? 1 : 2) ? code : 0;
        });
        if (isRetried) {
            EXPECT_EQ(Files::Read(file), content);
        } else {
            EXPECT_THROW(Files::Read(file), ReadError);
        }
    }
    // The hook outlives the loop and refers to its variables, so it has to be taken out before the
    // next read.
    Files::SetReadFaults(nullptr);
    // A missing file is an empty result, not a ReadError.
    EXPECT_EQ(Files::Read(folder.Path() / "missing"), std::nullopt);
}

TEST_F(FilesTest, KeepingAsideNeverLosesAnEarlierFile) {
    for (const char* content : {"first", "second"}) {
        Files::Write(file, content);
        EXPECT_TRUE(Files::KeepAside(file));
    }
    EXPECT_EQ(Files::Read(file), std::nullopt);
    // The newest file gets the plain name, and the one kept earlier moves on to .1.
    EXPECT_EQ(Files::Read(folder.Path() / "save.unreadable"), "second");
    EXPECT_EQ(Files::Read(folder.Path() / "save.unreadable.1"), "first");
}

}  // namespace
