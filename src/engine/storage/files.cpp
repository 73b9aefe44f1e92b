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

/// An open file, closed at the end of its scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code)));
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
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = ::read(file.number, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
        if (bytes.size() > kLargestFile) Fail("read", path, EFBIG);
    }
    return bytes;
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

}  // namespace engine::Files
