/*
 * Edits a line of text while it holds the keyboard. A click opens it, Update feeds in each event's
 * text and then its key, and EndEditing closes it and tells the listeners. The label is refreshed
 * after each event.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"

namespace engine::ui {

void InputField::SetText(std::string_view value) {
    text = value;
    ShowText();
}

void InputField::OnClick() {
    if (editing) return;
    editing = true;
    textBeforeEditing = text;
    Input::CaptureKeyboard(this);
    ShowText();
}

void InputField::Update() {
    if (editing && !IsUsable()) EndEditing();
    for (const KeyboardEvent& event : Input::KeyboardEvents()) {
        // Checked for each event, since Enter or Escape may have closed the field earlier in the
        // same frame.
        if (!editing) return;
        Type(event.text);
        if (event.key && event.down) Press(*event.key);
        ShowText();
    }
}

void InputField::Press(Key key) {
    if (key == Key::Backspace) {
        while (text.size() > 1 && ContinuesCharacter(text.back())) text.pop_back();
        // The loop has dropped the continuing bytes, so this takes the character's first byte: a
        // two-byte letter goes in one press.
        if (!text.empty()) text.pop_back();
    }
    // Restored before EndEditing, so that listeners receive the old text.
    if (key == Key::Escape) text = textBeforeEditing;
    if (key == Key::Escape || key == Key::Enter) EndEditing();
}

void InputField::Type(std::string_view typed) {
    auto length = std::ranges::count_if(text, std::not_fn(ContinuesCharacter));
    for (const char byte : typed) {
        const bool numeric = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
        if (integer && !numeric) continue;
        // The limit counts characters, not bytes. Continuing bytes pass freely, so an accepted
        // character is never cut in two.
        if (!ContinuesCharacter(byte) && ++length > maxLength) return;
        text += byte;
    }
}

void InputField::EndEditing() {
    // Clearing the flag first makes a nested or repeated call do nothing, so `edited` is raised
    // once per edit.
    if (!std::exchange(editing, false)) return;
    Input::ReleaseKeyboard(this);
    ShowText();
    // A copy, since a listener may set the text.
    edited(std::string(text));
}

void InputField::ShowText() {
    if (label) label->SetText(editing ? text + "|" : text);
}

}  // namespace engine::ui
