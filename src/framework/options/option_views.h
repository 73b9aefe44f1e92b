/*
 * Declares a view component for each of the four option types; each one holds handles to its
 * widgets and overrides Build to accept the single option struct that it can show.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/options/option.h"

namespace CorvelFramework {

/// A number between two arrows, which can be typed too.
class OptNum final : public ABaseOption {
public:
    void Build(const IBaseOption& data) override;

private:
    void OnEdited(const std::string& text);
    // Takes 64 bits so that a value beyond the int range reaches the clamp intact.
    void ValidateInput(std::int64_t value);
    void Show();

    // Empty until Build, yet the other methods use it unchecked. That holds because Build fills it
    // before it adds the listeners that call them.
    std::optional<NumericOption> option;
    int _currValue = 0;

    engine::Handle<engine::ui::Text> _label;
    engine::Handle<engine::ui::InputField> _inputField;
    engine::Handle<engine::ui::Button> _leftBtn;
    engine::Handle<engine::ui::Button> _rightBtn;
    // Hidden when the option has no apply button name.
    engine::Handle<engine::ui::Button> _applyBtn;
    engine::Handle<engine::ui::Text> _applyBtn_label;
    ENGINE_FIELDS(OptNum, _label, _inputField, _leftBtn, _rightBtn, _applyBtn, _applyBtn_label)
};

// Keeps no copy of the option: the range and the callback live in the listener that Build adds.
class OptSlider final : public ABaseOption {
public:
    void Build(const IBaseOption& data) override;

private:
    engine::Handle<engine::ui::Text> _label;
    engine::Handle<engine::ui::Slider> _slider;
    // Shows the value within the range, to two decimals, and not the slider's own place.
    engine::Handle<engine::ui::Text> _viewResultField;
    ENGINE_FIELDS(OptSlider, _label, _slider, _viewResultField)
};

class OptBool final : public ABaseOption {
public:
    void Build(const IBaseOption& data) override;

private:
    engine::Handle<engine::ui::Toggle> _toggle;
    engine::Handle<engine::ui::Text> _label;
    ENGINE_FIELDS(OptBool, _toggle, _label)
};

/// A row of copies of one button, which is itself taken away.
class OptBtns final : public ABaseOption {
public:
    void Build(const IBaseOption& data) override;

private:
    // Both the template and a part of this view. Build destroys it after copying, so a view can be
    // built only once.
    engine::Handle<engine::ui::Button> _btnPref;
    ENGINE_FIELDS(OptBtns, _btnPref)
};

}  // namespace CorvelFramework
