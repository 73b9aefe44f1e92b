#pragma once

#include "engine/content/asset.h"

namespace engine {
class AudioClip;
}

namespace CorvelFramework {

struct SoundData {
    engine::Handle<engine::AudioClip> AudioClip;
    float Volume = 1;
    /// From 0, flat, to 1, fully positional.
    float SpatialBlend = 0;
    bool Loop = false;
    /// Plays on the one shared source, cutting off whatever that was playing.
    bool CommonSource = false;
    bool Disable = false;
    ENGINE_FIELDS(SoundData, AudioClip, Volume, SpatialBlend, Loop, CommonSource, Disable)
};

struct SoundObject {
    std::string Key;
    SoundData Data;
    ENGINE_FIELDS(SoundObject, Key, Data)
};

struct MusicData {
    engine::Handle<engine::AudioClip> AudioClip;
    float Volume = 1;
    bool Disable = false;
    ENGINE_FIELDS(MusicData, AudioClip, Volume, Disable)
};

struct MusicObject {
    std::string Key;
    MusicData Data;
    ENGINE_FIELDS(MusicObject, Key, Data)
};

/// The sounds and the music that `SoundManager` plays, by key.
class SoundsData final : public engine::Asset {
public:
    std::vector<SoundObject> Sounds_Collection;
    std::vector<MusicObject> Musics_Collection;
    ENGINE_FIELDS(SoundsData, Sounds_Collection, Musics_Collection)
};

}  // namespace CorvelFramework
