#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {

class AudioClip;
class AudioSource;
class Node;

/// Keeps everything that is playing, advances it with the clock, and has the device follow.
/// Game code uses AudioSource and AudioListener.
class AudioMixer final : public Tracked {
public:
    struct Playback {
        Handle<AudioSource> source;
        Handle<AudioClip> clip;
        float position = 0;
        float volumeScale = 1;
        bool isOneShot = false;
        /// Started in this frame.
        bool isFresh = true;
        bool startedInPause = false;
        int priority = 0;
        std::optional<int> voice;
    };

    AudioMixer();

    /// Each clip that starts and is still playing when the frame's sound is mixed, a one-shot or not, with or
    /// without a device.
    Event<const AudioClip&> started;

    /// The run is silent until it has a device, and with a null one.
    void SetDevice(std::unique_ptr<AudioDevice> value);

    void Start(Playback playback);
    /// What the source plays of its own clip, or null.
    const Playback* ClipOf(const AudioSource& source) const;
    bool IsPlaying(const AudioSource& source) const;
    /// False when it was not playing.
    bool StopClipOf(const AudioSource& source);
    void StopAllOf(const AudioSource& source);

private:
    friend class AudioListener;

    void Tick();
    void Advance(Playback& playback) const;
    void DriveDevice();
    AudioDevice::Tuning TuningOf(const Playback& playback) const;
    void Silence(Playback& playback);
    template <class Predicate>
    bool StopIf(Predicate predicate);

    float volume = 1;
    bool isPaused = false;
    bool isAppPaused = false;
    std::vector<Handle<Node>> ears;
    /// The most important first; among equals, the newest.
    std::vector<Playback> playbacks;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace engine
