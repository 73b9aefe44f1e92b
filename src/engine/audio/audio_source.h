#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// Plays its clip, and any number of one-shots over it. What plays follows the unscaled clock and not the sound
/// device, so it is the same without one. Disabling the source stops it.
class AudioSource final : public Component {
public:
    /// Starts the clip anew, or from the position that has just been set.
    void Play();
    void PlayOneShot(Handle<AudioClip> shot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// True for a one-shot too.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 once it has finished or been stopped.
    float Position() const;
    void SetPosition(float seconds);

    Handle<AudioClip> Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Handle<AudioClip> value);
    /// Null is the default output.
    Handle<AudioMixerGroup> Output() const { return output; }
    void SetOutput(Handle<AudioMixerGroup> value) { output = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool on) { loop = on; }
    bool Mute() const { return mute; }
    void SetMute(bool on) { mute = on; }
    /// When there are more sounds than voices, those with the largest numbers fall silent.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    /// From 0, flat, to 1, fully positional.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = value; }
    /// Beyond this distance a positional sound grows fainter.
    float MinDistance() const { return minDistance; }
    void SetPlayOnEnable(bool on) { playOnEnable = on; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Handle<AudioClip> clip;
    Handle<AudioMixerGroup> output;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    int priority = 128;
    float spatialBlend = 0;
    float minDistance = 1;
    bool playOnEnable = true;
    /// Where the next Play starts.
    float cue = 0;
    ENGINE_FIELDS(AudioSource, clip, output, volume, loop, mute, priority, spatialBlend, minDistance, playOnEnable)
};

}  // namespace engine
