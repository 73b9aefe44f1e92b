/*
 * Asks each Widget among a node's components to list itself; other components fail the cast and
 * are skipped.
 */
#include "engine/ui/widget.h"

#include "engine/scene/node.h"

namespace engine::ui {

Widgets Widgets::Of(Node& node) {
    Widgets widgets;
    for (Component* component : node.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component)) widget->ListIn(widgets);
    }
    return widgets;
}

}  // namespace engine::ui
