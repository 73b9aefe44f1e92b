#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tarvenhold::Pivot {

/// A fill, and a text of the current and the greatest value.
class UIProgressBar : public engine::Component {
public:
    /// A maximum of 0 shows as full.
    void Set(float curr, float max);
    void SetText(std::string_view value) const { text->SetText(useText ? value : ""); }
    void UpdateFillAmount(float fill) const { fillImage->SetFillAmount(fill); }

private:
    std::optional<float> currMax;
    std::string maxFormatted;

    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::Image> fillImage;
    bool useText = true;
    std::string textFormat = "{0}/{1}";
    ENGINE_FIELDS(UIProgressBar, text, fillImage, useText, textFormat)
};

}  // namespace Tarvenhold::Pivot
