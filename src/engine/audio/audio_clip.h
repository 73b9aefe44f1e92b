#pragma once

#include "engine/audio/sound.h"
#include "engine/content/asset.h"

namespace engine {

/// A `.wav` file of the content.
class AudioClip final : public Asset {
public:
    /// In seconds.
    float Length() const { return sound.Seconds(); }
    const Sound& Samples() const { return sound; }

private:
    void OnLoaded() override { sound = Sound::FromWav(File()); }

    Sound sound;
};

}  // namespace engine
