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

    /// Replaces any content that is still waiting for its turn.
    void Write(std::string content);
    void Finish();
    /// Why the latest finished write failed; nothing when it went well.
    std::optional<std::string> Failure();

private:
    void Work();

    const std::filesystem::path path;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> waiting;
    std::optional<std::string> failure;
    bool isWriting = false;
    bool isClosing = false;
    std::thread thread;
};

}  // namespace engine
