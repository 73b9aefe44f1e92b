#pragma once

#include "events/windows/ui_window_base.h"

namespace engine::ui {
class Image;
}

namespace Tarvenhold::Classic {

/// The notice that no ad could be shown. It fades in and out, and closes itself.
class UINoAdsScreen final : public Oxa::UIWindowBase {
public:
    void OnOpen() override;
    void OnClose() override { FadeOut(); }

private:
    void FadeOut();

    engine::Handle<engine::ui::Image> _image;
    ENGINE_FIELDS(UINoAdsScreen, _image)
};

}  // namespace Tarvenhold::Classic
