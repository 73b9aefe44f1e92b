#pragma once

#include "engine/scene/component.h"
#include "engine/ui/area.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Control;
class Image;
class Layout;
class Rect;
class Shadow;
class Text;

/// The interface components of one node, enabled or not, found in one pass.
struct Widgets {
    Rect* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Layout* layout = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Shadow* shadow = nullptr;
    Control* control = nullptr;

    static Widgets Of(Node& node);
};

/// Base of every interface component.
class Widget : public Component {
    friend struct Widgets;

    /// Puts itself in its field.
    virtual void ListIn(Widgets& widgets) = 0;
};

}  // namespace engine::ui
