/*
 * Passes one visibility flag first to the event's listeners and then to four lists of parts,
 * skipping empty handles.
 */
#include "model/world/visible_control.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Tarvenhold {

void VisibleControl::Switch(bool visible) {
    // Set before the event, so that a listener asking IsVisible gets the new value.
    isVisible = visible;
    OnVisibleChange(visible);

    for (const auto& component : components) {
        if (component) component->SetEnabled(visible);
    }
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(visible);
    }
    for (const auto& object : sceneObjects) {
        if (object) object->SetActive(visible);
    }
    for (const auto& body : rigidbodies) {
        if (body) body->SetKinematic(!visible);
    }
}

}  // namespace Tarvenhold
