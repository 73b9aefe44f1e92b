/*
 * Applies a container's lists to scene objects: the default mode touches just the listed ones,
 * while the white and black lists decide the state of everything in `allSceneObjects`.
 */
#include "events/local/components/les_gobj_activator.h"

using namespace engine;

namespace Oxa::inline Events {

void LES_GObjActivator::OnLocalEventRecieved(ModelObjEventContainer& container) {
    using enum ModelObjEventContainer::Actions;
    switch (container.behavior) {
        case Default:
            Switch(container.activateObjsList, true);
            // Runs second, so an object in both lists ends up off.
            Switch(container.deactivateObjsList, false);
            break;
        case WhiteList: SwitchOnly(container.activateObjsList, true); break;
        case BlackList: SwitchOnly(container.deactivateObjsList, false); break;
    }
}

void LES_GObjActivator::Switch(const Objects& objects, bool on) {
    for (const Handle<Node>& object : objects) {
        if (object) object->SetActive(on);
    }
}

void LES_GObjActivator::SwitchOnly(const Objects& listed, bool on) const {
    for (const Handle<Node>& object : allSceneObjects) {
        // With objects A, B and C, a white list of B leaves B on and the others off; a black list
        // of B gives the reverse.
        const bool wanted = std::ranges::count(listed, object) ? on : !on;
        if (object && object->IsActive() != wanted) object->SetActive(wanted);
    }
}

}  // namespace Oxa::inline Events
