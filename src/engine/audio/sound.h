#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Decoded 16-bit samples; those of a stereo sound alternate between left and right.
struct Sound {
    /// Throws std::runtime_error when it is no mono or stereo WAV file.
    static Sound FromWav(const std::filesystem::path& file);

    float Seconds() const;

    std::vector<int16_t> samples;
    int channels = 1;
    int samplesPerSecond = 44100;
};

}  // namespace engine
