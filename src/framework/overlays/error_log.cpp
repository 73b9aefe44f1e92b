#include "framework/overlays/error_log.h"

#include "engine/ui/text/rich_text.h"

namespace CorvelFramework {

using namespace engine;

void ErrorLog::OnCreate() {
    Log::Written().Add(this, &ErrorLog::OnLogMessage);
    Gui::Drawing().Add(this, &ErrorLog::Draw);
}

void ErrorLog::OnLogMessage(LogLevel level, std::string_view text) {
    // The engine keeps no call stacks. The line of an exception ends with the object in which it was thrown.
    constexpr std::string_view kStackTrace = "\nStack Trace:";
    _newAdd = true;
    // The GUI draws plain text; the colour tags of some lines would only be noise there.
    const std::string plain = ui::WithoutTags(text);
    switch (level) {
        case LogLevel::Exception: return _messages.push_back({plain, std::string(kStackTrace), true, true});
        case LogLevel::Error: return _messages.push_back({"Error:", plain + std::string(kStackTrace), true, true});
        case LogLevel::Info: return _messages.push_back({"Log:", plain});
        case LogLevel::Warning: return;
    }
}

void ErrorLog::Draw(Gui& gui) {
    if (!IsActiveAndEnabled() || _messages.empty()) return;
    constexpr float kTop = 25;
    // Clear of the column of tabs on the right edge, the LOG tab among them, which would be out of reach under it.
    constexpr float kTabsWidth = 72;
    gui.ScrollArea("Log", {0, kTop, Gui::Size().x - kTabsWidth, Gui::Size().y - kTop}, [&] {
        for (Message& message : _messages) DrawMessage(gui, message);
        if (std::exchange(_newAdd, false)) gui.ScrollToBottom();
    });
    if (gui.ButtonAt({2, 2, 74, 23}, "Clear Log")) _messages.clear();
}

void ErrorLog::DrawMessage(Gui& gui, Message& message) const {
    const GuiStyle title = MySkin->Style(message.isError ? "ErrorTitle" : "LogTitle");
    if (message.ExpandButtonActive) {
        message.ExpandButtonActive = !gui.Button(message.Title, title);
    } else {
        gui.Box(message.Title, title);
        gui.Box(message.Body, MySkin->Style(message.isError ? "ErrorMess" : "LogMess"));
    }
    gui.Space(10);
}

}  // namespace CorvelFramework
