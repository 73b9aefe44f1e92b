/*
 * Adds the interface types to the type registry that the caller passes in, one call for each type.
 */
#include "engine/types.h"

#include "engine/content/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    // Sprite is the one type here that is tied to file extensions, .svg and .png; the rest are
    // added by type alone.
    types.Add<ui::Sprite>().Extension(".svg").Extension(".png");
    types.Add<ui::Canvas>();
    types.Add<ui::CanvasGroup>();
    types.Add<ui::Rect>();
    types.Add<ui::HorizontalLayout>();
    types.Add<ui::VerticalLayout>();
    types.Add<ui::Image>();
    types.Add<ui::Text>();
    types.Add<ui::Shadow>();
    types.Add<ui::Button>();
    types.Add<ui::Toggle>();
    types.Add<ui::Slider>();
    types.Add<ui::InputField>();
    types.Add<ui::ScrollView>();
    types.Add<ui::Joystick>();
    types.Add<ui::KeepClear>();
    // Nothing is found by itself: a new interface type needs a line of its own in this list.
    types.Add<ui::FadeWhenCovering>();
}

}  // namespace engine
