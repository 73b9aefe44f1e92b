#pragma once

#include "engine/content/asset.h"

namespace engine {

/// The look of a button or a box of the immediate-mode GUI.
struct GuiStyle {
    Color text = kWhite;
    Color background{0.2F, 0.23F, 0.3F, 0.9F};
    ENGINE_FIELDS(GuiStyle, text, background)
};

/// Styles by name.
class GuiSkin final : public Asset {
public:
    /// The default style for a name that the skin lacks.
    GuiStyle Style(std::string_view styleName) const { return styles.ValueOr(std::string(styleName)); }

private:
    OrderedMap<std::string, GuiStyle> styles;
    ENGINE_FIELDS(GuiSkin, styles)
};

}  // namespace engine
