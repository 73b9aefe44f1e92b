#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

namespace engine {

struct Sound;

/// The sound card, as a fixed number of voices. A limiter keeps their sum from clipping.
class AudioDevice {
public:
    static constexpr int kVoices = 32;
    static constexpr int kRecordingRate = 44100;

    struct Tuning {
        float gain = 1;
        /// From -1, left, to 1, right.
        float pan = 0;
        bool loop = false;
    };

    /// Null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays into `Record` instead.
    static std::unique_ptr<AudioDevice> OpenRecorder();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Gives the voice that plays it; one must be free. The sound must outlive its last use.
    int Start(const Sound& sound, float position, const Tuning& tuning);
    void Tune(int voice, const Tuning& tuning);
    /// Frees the voice.
    void Stop(int voice);

    /// Mixes the next samples of a recorder, left and right in turn.
    void Record(std::span<float> samples);

private:
    struct Connection;

    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Connection> connection);
    explicit AudioDevice(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const Sound& sound);

    std::unique_ptr<Connection> connection;
    std::array<unsigned, kVoices> sources{};
    std::array<bool, kVoices> isTaken{};
    std::unordered_map<const Sound*, unsigned> buffers;
};

}  // namespace engine
