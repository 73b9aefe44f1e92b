/*
 * Turns calls on a source into playbacks of the shared AudioMixer, which holds all state of what
 * is playing. The source itself keeps only its settings and the cue, which Play uses up.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/statics.h"

namespace engine {

void AudioSource::Play() {
    AudioMixer& mixer = Static<AudioMixer>();
    const AudioMixer::Playback* current = mixer.ClipOf(*this);
    // A second Play in the same frame keeps the start position: after SetPosition(5), the first
    // Play resets cue to 0, and the next one reads 5 from the fresh playback.
    const float start = current && current->isFresh ? current->position : std::exchange(cue, 0.0F);
    mixer.StopClipOf(*this);
    if (clip && IsActiveAndEnabled()) mixer.Start({.source = this, .clip = clip, .position = start});
}

void AudioSource::PlayOneShot(Handle<AudioClip> shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    Static<AudioMixer>().Start({.source = this, .clip = shot, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
    cue = 0;
    Static<AudioMixer>().StopAllOf(*this);
}

bool AudioSource::IsPlaying() const {
    return Static<AudioMixer>().IsPlaying(*this);
}

float AudioSource::Position() const {
    const AudioMixer::Playback* current = Static<AudioMixer>().ClipOf(*this);
    return current ? current->position : cue;
}

void AudioSource::SetPosition(float seconds) {
    const bool wasPlaying = Static<AudioMixer>().StopClipOf(*this);
    cue = seconds > 0 ? seconds : 0;
    if (wasPlaying) Play();
}

void AudioSource::SetClip(Handle<AudioClip> value) {
    // Setting the same clip again lets it play on.
    if (std::exchange(clip, value) != value) Static<AudioMixer>().StopClipOf(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace engine
