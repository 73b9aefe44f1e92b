#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <fmt/format.h>

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

constexpr size_t kLargestFile = size_t{4} << 20;
// A file that stays busy this long is taken for one that cannot be read.
constexpr int kBusyTries = 200;
constexpr useconds_t kBusyWait = 5000;

std::function<int(const fs::path&, bool)>& ReadFaults() {
    static std::function<int(const fs::path&, bool)> faults;
    return faults;
}

/// Sets errno when a test wants the call to fail.
bool Faulty(const fs::path& path, bool isOpen) {
    const int code = ReadFaults() ? ReadFaults()(path, isOpen) : 0;
    if (code != 0) errno = code;
    return code != 0;
}
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomLetters = 8;

/// An open file, closed at the end of its scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

template <class Error = StorageError>
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw Error(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code)));
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// On failure errno says why.
bool WriteToDisk(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return ::fsync(file.number) == 0;
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void FlushFolderOf(const fs::path& path) {
    const Descriptor folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.number);
}

/// Letters for a name that no other writer, in this process or another, is likely to pick.
std::string RandomLetters() {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
        static std::atomic<std::uint64_t> counter;
        bits = (static_cast<std::uint64_t>(::getpid()) << 40) ^ counter++ ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i, bits /= kLetters.size())
        letters += kLetters[bits % kLetters.size()];
    return letters;
}

/// `NAME.XXXXXXXX.tmp` beside the file, or `NAME.tmp` as earlier versions named it.
bool IsTemporaryOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.ends_with(kTemporarySuffix)) return false;
    const std::size_t middle = name.size() - file.size() - kTemporarySuffix.size();
    return middle == 0 || (middle == 1 + kRandomLetters && name[file.size()] == '.');
}

/// A writer holds a lock on its temporary until it is renamed, so one that nobody holds was left by a writer that
/// was killed. Those of a running writer, of this game or another copy of it on the same folder, stay.
void RemoveStaleTemporaries(const fs::path& path) {
    const fs::path folder = FolderOf(path);
    const std::string file = path.filename().string();
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryOf(entry->d_name, file)) continue;
        const fs::path temporary = folder / entry->d_name;
        const Descriptor held(temporary, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (!held.IsOpen() || ::flock(held.number, LOCK_EX | LOCK_NB) != 0) continue;
        // The name may have been taken by a new file since it was opened: only this very file goes.
        struct stat opened {
        }, named{};
        if (::fstat(held.number, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 && S_ISREG(opened.st_mode) &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            ::unlink(temporary.c_str());
        }
    }
    ::closedir(listing);
}

/// Creates a new file of a name of its own beside `path`, never through a link, and locks it. Gives the descriptor,
/// or -1 with errno saying why.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        temporary = WithSuffix(path, fmt::format(".{}{}", RandomLetters(), kTemporarySuffix));
        const int number = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (number < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // A writer that cleaned up between the creation and the lock has removed the name: take another.
        struct stat status {};
        if (::flock(number, LOCK_EX) == 0 && ::fstat(number, &status) == 0 && status.st_nlink > 0) return number;
        ::close(number);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    int number = -1;
    do {
        number = Faulty(path, true) ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (number < 0 && errno == EINTR);
    if (number < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail<ReadError>("read", path);
    }
    const Descriptor file(number);
    std::string bytes;
    std::array<char, 16384> block;
    for (int busy = 0;;) {
        const ssize_t count = Faulty(path, false) ? -1 : ::read(file.number, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block.data(), static_cast<size_t>(count));
            if (bytes.size() > kLargestFile) Fail("read", path, EFBIG);
        } else if (errno == EAGAIN && ++busy < kBusyTries) {
            ::usleep(kBusyWait);
        } else if (errno != EINTR) {
            Fail<ReadError>("read", path);
        }
    }
}

void Write(const fs::path& path, std::string_view bytes) {
    if (bytes.size() > kLargestFile) Fail("write", path, EFBIG);
    RemoveStaleTemporaries(path);
    fs::path temporary;
    const Descriptor file(CreateTemporary(path, temporary));
    if (!file.IsOpen()) Fail("write", path);
    if (!WriteToDisk(file, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, code);
    }
    FlushFolderOf(path);
}

void Delete(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) Fail("delete", path);
}

bool KeepAside(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return false;
    const fs::path aside = WithSuffix(path, ".unreadable");
    if (fs::exists(aside, error)) {
        fs::path older = aside;
        for (int number = 1; fs::exists(older, error); ++number) older = WithSuffix(aside, fmt::format(".{}", number));
        fs::rename(aside, older, error);
    }
    fs::rename(path, aside, error);
    return !error;
}

void SetReadFaults(std::function<int(const fs::path& path, bool isOpen)> faults) {
    ReadFaults() = std::move(faults);
}

}  // namespace engine::Files
