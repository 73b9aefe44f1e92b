#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// One line of text that a click opens for typing. While it is open, keys reach nothing else.
class InputField final : public Control {
public:
    /// Editing has ended: by Enter, by a press elsewhere, by being hidden, or by Escape, which restores the text.
    Event<const std::string&> edited;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override { EndEditing(); }
    void Update() override;
    void OnClick() override;
    void OnPressElsewhere() override { EndEditing(); }

    void Press(Key key);
    void Type(std::string_view typed);
    void EndEditing();
    void ShowText();

    std::string text;
    Handle<Text> label;
    bool integer = false;  ///< Takes only digits and a leading minus.
    int maxLength = 64;
    ENGINE_FIELDS(InputField, text, label, integer, maxLength)

    bool editing = false;
    std::string textBeforeEditing;
};

}  // namespace engine::ui
