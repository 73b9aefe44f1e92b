/*
 * Decides whether a control may answer a finger by walking from its node up to the root, where one
 * disabled canvas, or one enabled group that is not interactable, is enough to say no.
 */
#include "engine/ui/control.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

bool Control::IsShown() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Canvas* canvas = node->GetComponent<Canvas>();
        if (canvas && !canvas->IsEnabled()) return false;
    }
    return IsActiveAndEnabled();
}

bool Control::GroupsAllow() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return true;
}

bool Control::IsUsable() const {
    return interactable && GroupsAllow() && IsShown();
}

bool Control::IsRefusing() const {
    // Differs from IsUsable only in the control's own flag, so the two never hold together.
    return !interactable && GroupsAllow() && IsShown();
}

Control::Look Control::CurrentLook() const {
    return interactable ? Look{} : Look{disabledTint, disabledGrey};
}

}  // namespace engine::ui
