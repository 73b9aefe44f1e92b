#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// Writes one file on a thread of its own, so that the disk never holds up a frame.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path path);
    /// Finishes the last write.
    ~BackgroundWriter();

    /// Replaces any content that is still waiting for its turn. Takes the text, and leaves in its place one whose
    /// memory the caller may fill again, so that a steady rhythm of writes allocates nothing.
    void Write(std::string& content);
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
    /// What the thread writes; it trades places with `waiting`.
    std::string writing;
    std::optional<std::string> failure;
    bool isWriting = false;
    bool isClosing = false;
    std::thread thread;
};

}  // namespace engine
