/*
 * Hands the newest content to a worker thread that writes it to one path. The mutex guards the
 * flags, the waiting text and the last failure, and one condition variable serves both the worker
 * and those in Finish.
 */
#include "engine/storage/background_writer.h"

#include <utility>

#include "engine/storage/files.h"

namespace engine {

namespace {

std::optional<std::string> TryWrite(const std::filesystem::path& path, std::string_view content) {
    try {
        Files::Write(path, content);
        return std::nullopt;
    } catch (const std::exception& error) {
        // Returned as text, because an exception that left the thread's function would end the
        // program.
        return error.what();
    }
}

}  // namespace

BackgroundWriter::BackgroundWriter(std::filesystem::path path) : path(std::move(path)), thread([this] { Work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Write(std::string_view content) {
    const std::lock_guard lock(mutex);
    waiting.assign(content);
    isWaiting = true;
    changed.notify_all();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !isWaiting && !isWriting; });
}

std::optional<std::string> BackgroundWriter::Failure() {
    const std::lock_guard lock(mutex);
    return failure;
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return isWaiting || isClosing; });
        // Waiting content goes before closing, so the destructor's join returns only after the
        // last write was tried.
        if (!isWaiting) return;
        writing.assign(waiting);
        isWaiting = false;
        // Both flags change under one lock, so Finish cannot slip in between them.
        isWriting = true;
        lock.unlock();
        std::optional<std::string> outcome = TryWrite(path, writing);
        lock.lock();
        failure = std::move(outcome);
        isWriting = false;
        changed.notify_all();
    }
}

}  // namespace engine
