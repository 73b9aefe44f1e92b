/*
 * Adds the animation assets and components to the type registry.
 */
#include "engine/types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/spring_bones.h"
#include "engine/animation/tail_chain.h"
#include "engine/animation/timeline_player.h"
#include "engine/content/types.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip>();
    types.Add<Animator>();
    types.Add<AnimatorController>();
    types.Add<SpringBones>();
    types.Add<TailChain>();
    types.Add<Timeline>();
    // `Play` and `Stop` are also registered under their names as text, so renaming the C++ methods
    // must leave these strings alone if existing uses are to keep working.
    types.Add<TimelinePlayer>().Method("Play", &TimelinePlayer::Play).Method("Stop", &TimelinePlayer::Stop);
}

}  // namespace engine
