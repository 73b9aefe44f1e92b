#include "framework/overlays/error_log.h"

#include "engine/ui/text/rich_text.h"

namespace CorvelFramework {

using namespace engine;

void ErrorLog::OnCreate() {
    Log::Written().Add(this, &ErrorLog::OnLogMessage);
    Gui::Drawing().Add(this, &ErrorLog::Draw);
}

void ErrorLog::OnLogMessage(LogLevel level, std::string_view tagged) {
    // The engine keeps no call stacks. The line of an exception ends with the object in which it was thrown.
    constexpr std::string_view kStackTrace = "\nStack Trace:";
    // Some lines colour their words for the widgets' text; these rows show the words alone.
    const std::string text = ui::WithoutTags(tagged);
    _newAdd = true;
    switch (level) {
        case LogLevel::Exception: return _messages.push_back({text, std::string(kStackTrace), true, true});
        case LogLevel::Error: return _messages.push_back({"Error:", text + std::string(kStackTrace), true, true});
        case LogLevel::Info: return _messages.push_back({"Log:", text});
        case LogLevel::Warning: return;
    }
}

void ErrorLog::Draw(Gui& gui) {
    if (!IsActiveAndEnabled() || _messages.empty()) return;
    constexpr float kTop = 25;
    // Clear of the column of tabs on the right, so that the tab which opened the log can close it.
    constexpr float kTabs = 68;
    gui.ScrollArea("Log", {0, kTop, Gui::Size().x - kTabs, Gui::Size().y - kTop}, [&] {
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
