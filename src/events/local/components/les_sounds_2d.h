#pragma once

#include "events/local/les_listener_base.h"
#include "toolkit/audio/audio_manager_2d.h"

namespace Oxa::inline Events {

struct SoundContainer final : LESContainerBase {
    engine::Handle<engine::AudioClip> audioClip;
    /// Plays with `settins` in place of the clip's own settings.
    bool overrideDefaultSettings = false;
    AudioSettings settins;
    ENGINE_FIELDS(SoundContainer, audioClip, overrideDefaultSettings, settins)
};

/// Plays a sound on an event.
class LES_Sounds2D final : public LESListenerBase<SoundContainer> {
private:
    void OnLocalEventRecieved(SoundContainer& container) override;
};

}  // namespace Oxa::inline Events
