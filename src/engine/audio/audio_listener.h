#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears: where positional sounds are heard from (the one enabled last), and the controls over all sound.
/// Without one every sound is flat.
class AudioListener final : public Component {
public:
    /// From 0 to 1.
    static void SetVolume(float volume);

    /// A pause holds what is playing. A sound that starts during it and does not loop runs out unheard, so that
    /// nothing piles up while the player has the sound off.
    static void SetPaused(bool paused);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
