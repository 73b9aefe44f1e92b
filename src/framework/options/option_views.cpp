/*
 * Ties each kind of option to its widgets. A Build casts the description to the struct it expects,
 * fills the widgets and then subscribes to their events. In OptNum the arrows and the text field
 * both lead to ValidateInput, which clamps, displays and, without an apply button, reports the
 * number; the slider and the toggle report each change directly.
 */
#include "framework/options/option_views.h"

#include "engine/core/text.h"

namespace CorvelFramework {

using namespace engine;

void OptNum::Build(const IBaseOption& data) {
    // Copied, because the listeners below read the range and the callback long after the reference
    // may have ended.
    option = dynamic_cast<const NumericOption&>(data);
    _label->SetText(option->Label);
    _currValue = option->ValStart;
    Show();

    // Widened to 64 bits first, so a step up from 2147483647 gives 2147483648 and is clamped
    // instead of overflowing.
    _rightBtn->clicked.Add(this, [this] { ValidateInput(std::int64_t{_currValue} + 1); });
    _leftBtn->clicked.Add(this, [this] { ValidateInput(std::int64_t{_currValue} - 1); });
    _inputField->edited.Add(this, &OptNum::OnEdited);
    _applyBtn->GetNode().SetActive(!option->ApplyBtnName.empty());
    _applyBtn_label->SetText(option->ApplyBtnName);
    _applyBtn->clicked.Add(this, [this] { option->OnChange(_currValue); });
}

void OptNum::OnEdited(const std::string& text) {
    if (text.empty()) return ValidateInput(option->ValMin);
    // A number too long for an integer still reads as a float, and saturates.
    const std::optional<float> huge = ParseFloat(text);
    // Text that is no number at all gives the current value again. With a range of 0 to 99, typing
    // 250 gives 99.
    ValidateInput(ParseInteger(text).value_or(huge ? ToInt(*huge) : _currValue));
}

void OptNum::ValidateInput(std::int64_t value) {
    _currValue = static_cast<int>(Clamp(value, option->ValMin, option->ValMax));
    // Runs even when the value has not changed, so that rejected text is replaced by the number in
    // force.
    Show();
    if (option->ApplyBtnName.empty()) option->OnChange(_currValue);
}

void OptNum::Show() {
    _rightBtn->SetInteractable(_currValue < option->ValMax);
    _leftBtn->SetInteractable(_currValue > option->ValMin);
    _inputField->SetText(std::to_string(_currValue));
}

void OptSlider::Build(const IBaseOption& data) {
    const auto& option = dynamic_cast<const SliderOption&>(data);
    const float low = std::min(option.FromVal, option.ToVal);
    const float high = std::max(option.FromVal, option.ToVal);
    _label->SetText(option.Label);
    // The slider works in places from 0 to 1. For a range of 2 to 10, a start of 4 sits at 0.25,
    // and moving to 0.5 reports 6. The place is set before the listener is added, so building the
    // view does not call OnChange.
    _slider->SetValue(InverseLerp(low, high, option.StartVal));
    _viewResultField->SetText(Format("{0:F2}", Clamp(option.StartVal, low, high)));
    _slider->changed.Add(this, [this, low, high, onChange = option.OnChange](float place) {
        const float value = Lerp(low, high, place);
        _viewResultField->SetText(Format("{0:F2}", value));
        onChange(value);
    });
}

void OptBool::Build(const IBaseOption& data) {
    const auto& option = dynamic_cast<const BoolOption&>(data);
    // Set before the listener is added, so the starting state is not reported as a change.
    _toggle->SetOn(option.ViewAsChecked);
    _toggle->changed.Add(option.OnChange);
    _label->SetText(option.Label);
}

void OptBtns::Build(const IBaseOption& data) {
    Node& original = _btnPref->GetNode();
    for (const ButtonStr& entry : dynamic_cast<const ButtonsHorGroup&>(data).Buttons) {
        ui::Button& button = *Instantiate(*_btnPref, original.Parent());
        button.clicked.Add(entry.OnClick);
        Handle(button.GetNode().GetComponentInChildren<ui::Text>())->SetText(entry.Label);
    }
    // Comes after the loop, which still copies this button. It is hidden first so that it does not
    // show beside its copies until it is destroyed.
    original.SetActive(false);
    original.Destroy();
}

}  // namespace CorvelFramework
