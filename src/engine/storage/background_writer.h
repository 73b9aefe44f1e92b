#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// Writes one file on a thread of its own, so that the disk never holds up a frame.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path path);
    /// Finishes the last write.
    ~BackgroundWriter();

    /// Replaces any content that is still waiting for its turn. The text is copied into memory kept for the next
    /// write, so that a steady rhythm of writes of about one size allocates nothing on the caller's thread.
    void Write(std::string_view content);
    void Finish();
    /// Why the latest finished write failed; nothing when it went well.
    std::optional<std::string> Failure();

private:
    void Work();

    const std::filesystem::path path;
    std::mutex mutex;
    std::condition_variable changed;
    std::string waiting;
    bool isWaiting = false;
    /// What the thread writes: its own copy, so that each buffer keeps its memory whatever the timing.
    std::string writing;
    std::optional<std::string> failure;
    bool isWriting = false;
    bool isClosing = false;
    std::thread thread;
};

}  // namespace engine
