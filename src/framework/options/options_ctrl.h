/*
 * Declares the panel that receives option groups and keeps track of their views by title, so that
 * a later group can take the place of an earlier one.
 */
#pragma once

#include "engine/scene/component.h"
#include "framework/options/option_group.h"

namespace engine::ui {
class Button;
class ScrollView;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace CorvelFramework {

class Option;

/// The debug options panel: a list of groups that can be scrolled and magnified.
class OptionsCtrl final : public engine::Component {
public:
    // May be called while the panel is hidden: the view is built at once, and the layout follows
    // when the panel is next enabled.
    void RegGroupOption(const OptionGroup& group);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnScaleChanged(float value);
    void RebuildAtFrameEnd();

    engine::Handle<Option> _optionPref;
    engine::Handle<engine::ui::Button> _btn_back;
    // Parent of the group views. It is also the node that gets scaled, and it must carry the
    // Layout that is rebuilt.
    engine::Handle<engine::Node> _contentRect;
    engine::Handle<engine::ui::Slider> _scallerSlider;
    engine::Handle<engine::ui::Text> _scallerTField;
    engine::Handle<engine::ui::Toggle> _horScroll;
    engine::Handle<engine::ui::ScrollView> _scrollRect;
    ENGINE_FIELDS(OptionsCtrl, _optionPref, _btn_back, _contentRect, _scallerSlider, _scallerTField, _horScroll,
                  _scrollRect)

    float _scale = 1;
    // The node of the view now shown for each title.
    engine::OrderedMap<std::string, engine::Handle<engine::Node>> _registeredOptions;
};

}  // namespace CorvelFramework
