/*
 * Loads a WAV file with SDL and converts its samples to 16 bits, keeping its channels and rate.
 */
#include "engine/audio/sound.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {

Sound Sound::FromWav(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the file, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &format, &data, &size)) {
        throw std::runtime_error(std::string("not a WAV file: ") + SDL_GetError());
    }
    // From here on the loaded data is freed on every way out, including the throws below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (format.channels > 2) throw std::runtime_error("a sound must be mono or stereo");

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0) {
        throw std::runtime_error(std::string("the sound cannot be decoded: ") + SDL_GetError());
    }
    // Without the flush the stream may hold back the last samples.
    SDL_AudioStreamFlush(converter.get());
    const int decodedSize = SDL_AudioStreamAvailable(converter.get());

    Sound sound{.channels = format.channels, .samplesPerSecond = format.freq};
    // SDL counts bytes: 8 bytes make 4 samples.
    sound.samples.resize(static_cast<size_t>(decodedSize) / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), sound.samples.data(), decodedSize);
    return sound;
}

float Sound::Seconds() const {
    // The count covers both channels: 88200 stereo samples at 44100 a second last 1 second.
    return static_cast<float>(samples.size()) / static_cast<float>(channels * samplesPerSecond);
}

}  // namespace engine
