#pragma once

#include <memory>

#include "engine/core/log.h"
#include "engine/core/stack_trace.h"
#include "engine/debug/gui.h"
#include "engine/debug/gui_skin.h"
#include "engine/scene/component.h"

namespace CorvelFramework {

/// A row of the log viewer: a title, and a body that may start folded up under it.
struct IMessage {
    virtual ~IMessage() = default;

    /// Unfolds it for good.
    virtual void Expand() { ExpandButtonActive = false; }
    virtual std::string_view TitleStyle() const = 0;
    virtual std::string_view BodyStyle() const = 0;

    std::string Title;
    std::string Message;
    /// True while it is folded up.
    bool ExpandButtonActive = false;
};

/// An error or an exception, with the calls that led to it. Their names are looked up when it is unfolded.
struct ErrorMessage final : IMessage {
    void Expand() override;
    std::string_view TitleStyle() const override { return "ErrorTitle"; }
    std::string_view BodyStyle() const override { return "ErrorMess"; }

    engine::StackTrace trace;
    /// The innermost call of the machinery that took the trace, which the body leaves out.
    std::string_view traceAfter;
};

struct LogMessage final : IMessage {
    std::string_view TitleStyle() const override { return "LogTitle"; }
    std::string_view BodyStyle() const override { return "LogMess"; }
};

/// Shows the log on the screen, warnings aside. Errors start folded up. It is seen only with the debug console.
class ErrorLog final : public engine::Component {
private:
    void OnCreate() override;
    void OnLogMessage(engine::LogLevel level, std::string_view text);
    void Draw(engine::Gui& gui);
    void DrawMessage(engine::Gui& gui, IMessage& message) const;

    std::vector<std::unique_ptr<IMessage>> _messages;
    bool _newAdd = false;

    engine::Handle<engine::GuiSkin> MySkin;
    ENGINE_FIELDS(ErrorLog, MySkin)
};

}  // namespace CorvelFramework
