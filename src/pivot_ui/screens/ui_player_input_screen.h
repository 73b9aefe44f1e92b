#pragma once

#include "engine/ui/joystick.h"
#include "events/windows/ui_window_base.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

/// The window of the on-screen joystick, which it registers as a service.
class UIPlayerInputScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override { OnOpen(); }
    void OnOpen() override { Oxa::ServicesStorage::Register<engine::ui::Joystick>(joystick); }

private:
    engine::Handle<engine::ui::Joystick> joystick;
    ENGINE_FIELDS(UIPlayerInputScreen, joystick)
};

}  // namespace Tarvenhold::Pivot
