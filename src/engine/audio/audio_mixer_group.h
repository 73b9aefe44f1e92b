#pragma once

#include "engine/content/asset.h"

namespace engine {

/// One volume for all the sources that send to it.
class AudioMixerGroup final : public Asset {
public:
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }

private:
    float volume = 1;
    ENGINE_FIELDS(AudioMixerGroup, volume)
};

}  // namespace engine
