#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/singleton/singleton_component.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace Oxa {

/// How a clip is played.
struct AudioSettings {
    static AudioSettings Default() { return {}; }

    /// The default output when empty.
    engine::Handle<engine::AudioMixerGroup> output;
    float volume = 1;
    /// A sound with a larger number gives way to those with smaller ones.
    std::int16_t priority = 128;
    ENGINE_FIELDS(AudioSettings, output, volume, priority)
};

struct AudioData {
    engine::Handle<engine::AudioClip> audioClip;
    AudioSettings settings;
    ENGINE_FIELDS(AudioData, audioClip, settings)
};

/// Plays flat one-shots, with one source for each clip and group, so that clips never take each other's source.
class AudioManager2D final : public SingletonComponent<AudioManager2D> {
public:
    using Clip = engine::Handle<engine::AudioClip>;

    /// Both ignore a missing clip. Without settings, those of the clip's row apply, or else the defaults.
    void PlayOneShot(Clip clip, const AudioSettings& settings);
    void PlayOneShot(Clip clip);
    void StopAll();
    /// Made on first use; it keeps the priority of that use.
    engine::AudioSource& GetSource(Clip clip, const AudioSettings& settings);

private:
    void OnCreate() override;

    engine::OrderedMap<int, AudioSettings> idToData;
    engine::OrderedMap<std::int64_t, engine::Handle<engine::AudioSource>> sources;

    bool preCreateSources = true;
    std::vector<AudioData> defaultAudioSettings;
    ENGINE_FIELDS(AudioManager2D, preCreateSources, defaultAudioSettings)
};

}  // namespace Oxa
