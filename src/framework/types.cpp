#include "framework/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/types.h"
#include "framework/data/phases.h"
#include "framework/managers/sound_manager.h"

namespace CorvelFramework {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<Phases>();
    types.Add<SoundManager>();
    types.Add<SoundsData>();
}

}  // namespace CorvelFramework
