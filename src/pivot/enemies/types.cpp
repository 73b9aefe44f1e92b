/*
 * Makes the enemy types known to the type registry that the caller passes in. Enums are added
 * first, then the component classes, one of which also gets three of its methods bound to text
 * names.
 */
#include "pivot/enemies/types.h"

#include "engine/content/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "events/local/les_aggregator.h"
#include "model/world/visible_control.h"
#include "pivot/enemies/area_damage_component.h"
#include "pivot/enemies/parts/detached_visuals.h"
#include "pivot/enemies/parts/multi_parts_addon_component.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/level/guid_component.h"
#include "pivot/world_ui/actor_world_ui.h"
#include "toolkit/utils/transform_control.h"

namespace Tarvenhold::Pivot {

void RegisterEnemyTypes(engine::TypeRegistry& types) {
    types.AddEnum<EdibleCue>();
    types.AddEnum<VosselEnemyEvents>();

    // The quoted names are plain strings: renaming a method in C++ leaves them unchanged, and
    // whatever looks a method up by text depends on them.
    types.Add<AreaDamageComponent>()
        .Method("ClearAllTargets", &AreaDamageComponent::ClearAllTargets)
        .Method("SetAttackCD", &AreaDamageComponent::SetAttackCD)
        .Method("SetWakeUpAttackCD", &AreaDamageComponent::SetWakeUpAttackCD);
    types.Add<DetachedVisual_MeshRenderer>();
    types.Add<DetachedVisual_SkinnedMeshRenderer>();
    types.Add<MultiPartsAddonComponent>();
    types.Add<PoolableTransform>();
    types.Add<StageEdibleObject>();
}

}  // namespace Tarvenhold::Pivot
