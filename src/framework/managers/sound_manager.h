#pragma once

#include <map>

#include "framework/helpers/singletons.h"
#include "framework/managers/sounds_data.h"

namespace engine {
class AudioSource;
}

namespace CorvelFramework {

/// Plays sounds and music by key, on a pool of sources: `SoundManager::Instance()->PlaySound("coin")`.
class SoundManager final : public Dravik::SceneSingleton<SoundManager> {
public:
    static constexpr int kAnySource = -1;

    /// Of two entries with one key the first counts.
    void Activate(const SoundsData& dataSO);

    /// Gives the id of the source used; 0 for an unknown key, and -1 when nothing was played for another reason.
    int PlaySound(std::string_view key, int sourceID = kAnySource);
    void StopSource(int index);
    void StopAllSoundSources();
    bool IsPlayingSource(int index) const;

    /// A track that is already playing only takes its volume.
    void PlayMusic(std::string_view key);
    void StopMusic();
    void StopAll();

    /// Pauses or resumes all sound.
    void OnSettingsChange(bool soundsOn);

private:
    static constexpr int _commonSourceID = 0;

    void Start() override;
    bool CheckActivated() const;
    bool HasSource(int index) const;
    int FreeSource();
    int AddSource();

    engine::Handle<engine::AudioSource> _musicSource;
    ENGINE_FIELDS(SoundManager, _musicSource)

    std::map<std::string, SoundData, std::less<>> _soundsCollection;
    std::map<std::string, MusicData, std::less<>> _musicsCollection;
    /// By id, the shared source first.
    std::vector<engine::Handle<engine::AudioSource>> _separateSources;
    bool _flag_activated = false;
};

}  // namespace CorvelFramework
