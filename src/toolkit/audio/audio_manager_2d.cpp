/*
 * Plays one-shot sounds through audio sources that are created on this component's own node and
 * then reused. Creation fills a table of settings by clip id and may build the sources ahead; each
 * play then finds or makes the source for its clip and output group.
 */
#include "toolkit/audio/audio_manager_2d.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "toolkit/utils/hash_code_utils.h"

namespace Oxa {

using namespace engine;

void AudioManager2D::OnCreate() {
    SingletonComponent::OnCreate();
    for (const auto& [clip, settings] : defaultAudioSettings) {
        if (!clip) continue;
        if (!idToData.TryAdd(clip->InstanceId(), settings)) {
            Log::Warning("AudioManager - contains duplicate clips");
        } else if (preCreateSources) {
            GetSource(clip, settings);
        }
    }
}

void AudioManager2D::PlayOneShot(Clip clip, const AudioSettings& settings) {
    // Volume goes with each shot, so unlike the priority it can differ between plays on one
    // source.
    if (clip) GetSource(clip, settings).PlayOneShot(clip, settings.volume);
}

void AudioManager2D::PlayOneShot(Clip clip) {
    if (clip) PlayOneShot(clip, idToData.ValueOr(clip->InstanceId(), AudioSettings::Default()));
}

void AudioManager2D::StopAll() {
    for (const auto& [key, source] : sources) source->Stop();
}

AudioSource& AudioManager2D::GetSource(Clip clip, const AudioSettings& settings) {
    // Group 0 stands for the default output. A source's output is set once, so a clip sent to two
    // groups gets two sources.
    const int group = settings.output ? settings.output->InstanceId() : 0;
    Handle<AudioSource>& source = sources[HashCodeUtils::HashTwoInts(clip->InstanceId(), group)];
    if (!source) {
        source = GetNode().AddComponent<AudioSource>();
        source->SetOutput(settings.output);
        source->SetPriority(settings.priority);
        source->SetPlayOnEnable(false);
    }
    return *source;
}

}  // namespace Oxa
