/*
 * Writes the volume and pause straight into the shared AudioMixer, and keeps its ears in the order
 * of enabling. A negative or NaN volume becomes 0.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/core/statics.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    Static<AudioMixer>().volume = volume > 0 ? std::min(volume, 1.0F) : 0;
}

void AudioListener::SetPaused(bool paused) {
    Static<AudioMixer>().isPaused = paused;
}

void AudioListener::OnEnable() {
    Static<AudioMixer>().ears.emplace_back(&GetNode());
}

void AudioListener::OnDisable() {
    std::erase(Static<AudioMixer>().ears, &GetNode());
}

}  // namespace engine
