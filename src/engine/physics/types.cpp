/*
 * Adds the physics components and settings to the registry it is given, so that a type missing
 * from this list is not registered here.
 */
#include "engine/types.h"

#include "engine/content/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<FixedJoint>();
    types.Add<PhysicsSettings>();
    types.Add<RigidBody>();
    types.Add<SphereCollider>();
}

}  // namespace engine
