/*
 * Turns string keys into playback on audio source components that live on the manager's own node.
 * Activate copies the entries into maps and creates the first pool source, the shared one; before
 * it has run, PlaySound and PlayMusic just log a warning. PlaySound looks up the key, chooses a
 * source and sets it up again, and the pool grows when no source is free. Music has a source of
 * its own outside the pool.
 */
#include "framework/managers/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace CorvelFramework {

using namespace engine;

namespace {

// Equal to kAnySource, so a caller that passes this result back as a source id simply gets a free
// source.
constexpr int kNotPlayed = -1;
constexpr int kUnknownKey = 0;
/// A source at position 0 counts as free, so a sound starts just after it.
constexpr float kHeadStart = 0.01F;

}  // namespace

void SoundManager::Start() {
    // Set once here because MusicData has no loop setting and PlayMusic leaves looping alone.
    if (_musicSource) _musicSource->SetLoop(true);
}

void SoundManager::Activate(const SoundsData& dataSO) {
    _flag_activated = true;
    for (const SoundObject& sound : dataSO.Sounds_Collection) _soundsCollection.emplace(sound.Key, sound.Data);
    for (const MusicObject& music : dataSO.Musics_Collection) _musicsCollection.emplace(music.Key, music.Data);
    // The first source made gets id 0, which is _commonSourceID. PlaySound relies on it being
    // there for common sounds.
    AddSource();
    GetNode().AddComponent<AudioListener>();
}

int SoundManager::PlaySound(std::string_view key, int sourceID) {
    if (!CheckActivated()) return kNotPlayed;
    const auto found = _soundsCollection.find(key);
    if (found == _soundsCollection.end()) {
        Log::Warning("{} Not found in SoundsCollection", key);
        return kUnknownKey;
    }
    const SoundData& sound = found->second;
    if (sound.Disable) return kNotPlayed;
    if (!sound.AudioClip) {
        Log::Warning("{} AudioClip is NULL in SoundsCollection", key);
        return kNotPlayed;
    }

    // The entry's flag wins over the id that the caller asked for.
    if (sound.CommonSource) sourceID = _commonSourceID;
    if (sourceID == kAnySource) sourceID = FreeSource();
    // Ids index the pool, so one past its end, or a negative one other than kAnySource, throws
    // std::out_of_range.
    AudioSource& source = *_separateSources.at(sourceID);
    source.SetClip(sound.AudioClip);
    // StopSource leaves its source muted, so a reused one would stay silent without this.
    source.SetMute(false);
    source.SetVolume(sound.Volume);
    source.SetLoop(sound.Loop);
    if (!sound.CommonSource) {
        source.SetPosition(kHeadStart);
        source.SetSpatialBlend(sound.SpatialBlend);
    }
    source.Play();
    return sourceID;
}

// Muting is what frees the source: FreeSource takes a muted one even if it loops. Ids outside the
// pool are ignored, so the -1 of a failed PlaySound can be passed in.
void SoundManager::StopSource(int index) {
    if (!HasSource(index)) return;
    _separateSources[index]->Stop();
    _separateSources[index]->SetMute(true);
}

void SoundManager::StopAllSoundSources() {
    for (int id = 0; HasSource(id); ++id) StopSource(id);
}

bool SoundManager::IsPlayingSource(int index) const {
    return HasSource(index) && !_separateSources[index]->Mute() && _separateSources[index]->Position() != 0;
}

void SoundManager::PlayMusic(std::string_view key) {
    if (!CheckActivated()) return;
    const auto found = _musicsCollection.find(key);
    if (found == _musicsCollection.end()) return Log::Warning("{} Not found in MusicCollection", key);
    const MusicData& music = found->second;
    if (music.Disable) return;
    if (!music.AudioClip) return Log::Warning("{} AudioClip is NULL in MusicCollection", key);

    _musicSource->SetVolume(music.Volume);
    // A stopped track still has its clip set but is not playing, so it gets past this test and
    // starts again.
    if (_musicSource->Clip() == music.AudioClip && _musicSource->IsPlaying()) return;
    _musicSource->SetClip(music.AudioClip);
    _musicSource->Play();
}

void SoundManager::StopMusic() {
    if (_musicSource) _musicSource->Stop();
}

void SoundManager::StopAll() {
    StopAllSoundSources();
    StopMusic();
}

void SoundManager::OnSettingsChange(bool soundsOn) {
    AudioListener::SetPaused(!soundsOn);
}

bool SoundManager::CheckActivated() const {
    if (!_flag_activated) Log::Warning("SoundManager is not ACTIVATED!!!");
    return _flag_activated;
}

bool SoundManager::HasSource(int index) const {
    return index >= 0 && index < std::ssize(_separateSources);
}

int SoundManager::FreeSource() {
    // The search starts at id 1, so an ordinary sound is never given the shared source. A looping
    // source is passed over until it is muted, whatever its position.
    for (int id = _commonSourceID + 1; HasSource(id); ++id) {
        const AudioSource& source = *_separateSources[id];
        if (source.Mute() || (!source.Loop() && source.Position() == 0)) return id;
    }
    return AddSource();
}

int SoundManager::AddSource() {
    _separateSources.emplace_back(GetNode().AddComponent<AudioSource>());
    return static_cast<int>(_separateSources.size()) - 1;
}

}  // namespace CorvelFramework
