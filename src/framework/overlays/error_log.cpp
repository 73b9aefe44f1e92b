#include "framework/overlays/error_log.h"

#include "engine/ui/text/rich_text.h"

namespace CorvelFramework {

using namespace engine;

void ErrorLog::OnCreate() {
    Log::Written().Add(this, &ErrorLog::OnLogMessage);
    Gui::Drawing().Add(this, &ErrorLog::Draw);
}

void ErrorLog::OnLogMessage(LogLevel level, std::string_view tagged) {
    constexpr std::string_view kStackTrace = "\nStack Trace:";
    // Some lines colour their words for the widgets' text; these rows show the words alone.
    const std::string text = ui::WithoutTags(tagged);
    _newAdd = true;
    const auto error = [&](std::string title, std::string body) {
        auto message = std::make_unique<ErrorMessage>();
        message->Title = std::move(title);
        message->Message = std::move(body) + std::string(kStackTrace);
        message->ExpandButtonActive = true;
        // An exception brings the stack of the boundary that caught it; an error is still inside the call that
        // logs it. Only errors and exceptions pay for a trace.
        const StackTrace* caught = StackTrace::OfLineBeingWritten();
        message->trace = caught ? *caught : StackTrace::Here();
        message->traceAfter = caught ? "engine::LogCurrentException" : "engine::Log::Write";
        _messages.push_back(std::move(message));
    };
    switch (level) {
        case LogLevel::Exception: return error(text, "");
        case LogLevel::Error: return error("Error:", text);
        case LogLevel::Info: {
            auto message = std::make_unique<LogMessage>();
            message->Title = "Log:";
            message->Message = text;
            return _messages.push_back(std::move(message));
        }
        case LogLevel::Warning: return;
    }
}

void ErrorMessage::Expand() {
    IMessage::Expand();
    Message += trace.ToText(traceAfter);
}

void ErrorLog::Draw(Gui& gui) {
    if (!IsActiveAndEnabled() || _messages.empty()) return;
    constexpr float kTop = 25;
    // Clear of the column of tabs on the right, so that the tab which opened the log can close it.
    constexpr float kTabs = 68;
    gui.ScrollArea("Log", {0, kTop, Gui::Size().x - kTabs, Gui::Size().y - kTop}, [&] {
        for (const auto& message : _messages) DrawMessage(gui, *message);
        if (std::exchange(_newAdd, false)) gui.ScrollToBottom();
    });
    if (gui.ButtonAt({2, 2, 74, 23}, "Clear Log")) _messages.clear();
}

void ErrorLog::DrawMessage(Gui& gui, IMessage& message) const {
    const GuiStyle title = MySkin->Style(message.TitleStyle());
    if (message.ExpandButtonActive) {
        if (gui.Button(message.Title, title)) message.Expand();
    } else {
        gui.Box(message.Title, title);
        gui.Box(message.Message, MySkin->Style(message.BodyStyle()));
    }
    gui.Space(10);
}

}  // namespace CorvelFramework
