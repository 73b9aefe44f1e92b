/*
 * Plays the container's clip once through the shared 2D audio manager, passing the container's
 * settings only when it overrides the defaults.
 */
#include "events/local/components/les_sounds_2d.h"

namespace Oxa::inline Events {

void LES_Sounds2D::OnLocalEventRecieved(SoundContainer& container) {
    if (container.overrideDefaultSettings) {
        AudioManager2D::Instance().PlayOneShot(container.audioClip, container.settins);
    } else {
        AudioManager2D::Instance().PlayOneShot(container.audioClip);
    }
}

}  // namespace Oxa::inline Events
