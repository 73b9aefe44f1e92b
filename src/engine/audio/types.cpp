/*
 * Registers the sound assets and components, ties the .wav extension to AudioClip, and makes Play
 * and Stop of a source available by name.
 */
#include "engine/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/content/types.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip>().Extension(".wav");
    types.Add<AudioMixerGroup>();
    types.Add<AudioListener>();
    types.Add<AudioSource>().Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
