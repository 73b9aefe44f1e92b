#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.number);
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
    const fs::path temporary = WithSuffix(path, ".tmp");
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !WriteToDisk(file, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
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
