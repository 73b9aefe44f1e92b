#pragma once

#include "engine/core/log.h"
#include "engine/debug/gui.h"
#include "engine/debug/gui_skin.h"
#include "engine/scene/component.h"

namespace CorvelFramework {

/// Shows the log on the screen, warnings aside. Errors start folded up. It is seen only with the debug console.
class ErrorLog final : public engine::Component {
private:
    struct Message {
        std::string Title;
        std::string Body;
        bool isError = false;
        /// True while it is folded up.
        bool ExpandButtonActive = false;
    };

    void OnCreate() override;
    void OnLogMessage(engine::LogLevel level, std::string_view text);
    void Draw(engine::Gui& gui);
    void DrawMessage(engine::Gui& gui, Message& message) const;

    std::vector<Message> _messages;
    bool _newAdd = false;

    engine::Handle<engine::GuiSkin> MySkin;
    ENGINE_FIELDS(ErrorLog, MySkin)
};

}  // namespace CorvelFramework
