/*
 * Plays sounds through OpenAL, to the speakers or into a buffer given to Record. Open turns a
 * Connection, which owns the OpenAL device and context, into an AudioDevice, or into null when
 * there is no context. A voice is an index into both sources and isTaken: Start claims one, Tune
 * adjusts it and Stop gives it back.
 */
#include "engine/audio/audio_device.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace engine {

struct AudioDevice::Connection {
    Connection(ALCdevice* device, std::vector<int> attributes) : device(device) {
        // OpenAL reads key and value pairs up to a 0, so the given attributes must be whole pairs
        // without their own end mark.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }

    ~Connection() {
        if (context) {
            // A context must not be current when it is destroyed, and must be gone before its
            // device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

namespace {

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The sound libraries tell of every device they look for and miss, on the standard error, in many lines. Without
/// a device the game says so once itself. A log level set by the user is kept.
ALCdevice* OpenDefaultDeviceQuietly() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreSoundLibraryError);
    ALCdevice* device = alcOpenDevice(nullptr);
    snd_lib_error_set_handler(nullptr);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    std::unique_ptr<AudioDevice> speakers =
        Open(std::make_unique<Connection>(OpenDefaultDeviceQuietly(), std::vector<int>()));
    if (!speakers) Log::Warning("There is no sound device: the game plays silently.");
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder() {
    const std::vector format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kRecordingRate};
    return Open(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Connection> connection) {
    return std::unique_ptr<AudioDevice>(connection->context ? new AudioDevice(std::move(connection)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, sources.data());
}

AudioDevice::~AudioDevice() {
    // The connection member outlives this body, so the context is still there. Sources go first,
    // because OpenAL does not delete a buffer that a source still uses.
    alDeleteSources(kVoices, sources.data());
    for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

int AudioDevice::Start(const Sound& sound, float position, const Tuning& tuning) {
    // With voices 0 and 1 taken this gives 2. With all 32 taken it gives 32, and at() throws
    // std::out_of_range.
    const auto voice = static_cast<int>(std::ranges::find(isTaken, false) - isTaken.begin());
    isTaken.at(voice) = true;
    alSourcei(sources[voice], AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    alSourcef(sources[voice], AL_SEC_OFFSET, position);
    Tune(voice, tuning);
    alSourcePlay(sources[voice]);
    return voice;
}

// The pan must be within -1 and 1, or the square root is NaN. A pan of 0.6 gives x = 0.6 and z =
// -0.8, so the distance stays 1.
void AudioDevice::Tune(int voice, const Tuning& tuning) {
    const ALuint source = sources[voice];
    alSourcef(source, AL_GAIN, tuning.gain);
    alSourcei(source, AL_LOOPING, tuning.loop);
    // On a half circle in front of the device's listener, which never moves.
    alSource3f(source, AL_POSITION, tuning.pan, 0, -std::sqrt(1 - tuning.pan * tuning.pan));
}

void AudioDevice::Stop(int voice) {
    alSourceStop(sources[voice]);
    isTaken[voice] = false;
}

void AudioDevice::Record(std::span<float> samples) {
    // OpenAL counts a left and right pair as one: 882 floats are 441 pairs, or 10 ms.
    alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

unsigned AudioDevice::BufferOf(const Sound& sound) {
    // The key is the sound's address and the upload happens once, so later changes to its samples
    // are not heard.
    const auto [entry, isNew] = buffers.try_emplace(&sound);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.samplesPerSecond);
    }
    return entry->second;
}

}  // namespace engine
