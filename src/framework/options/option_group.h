/*
 * Describes debug options as plain data, apart from the widgets that show them. Calling code puts
 * options of mixed kinds into an OptionGroup, which holds them through their common base. Type
 * then selects the view template, and the view casts the option back to its concrete struct, so
 * the two must agree.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

namespace CorvelFramework {

// A new kind needs a value here and in the ENGINE_ENUM line, a struct that returns it from Type,
// and a view with an entry in DatabaseOptTypes.
enum class OptionType { Numeric, Slider, Bool, ButtonGroup };
ENGINE_ENUM(OptionType, Numeric, Slider, Bool, ButtonGroup)

/// Describes one control of the debug options panel.
class IBaseOption {
public:
    virtual ~IBaseOption() = default;
    virtual OptionType Type() const = 0;
};

/// A whole number. With an apply button it is reported on a click, and without one on every change.
struct NumericOption final : IBaseOption {
    NumericOption(std::string label, int initialValue, int minValue, int maxValue, engine::Delegate<void(int)> onChange,
                  std::string applyButtonName = {})
        : Label(std::move(label)),
          ValStart(initialValue),
          ValMin(minValue),
          ValMax(maxValue),
          OnChange(std::move(onChange)),
          ApplyBtnName(std::move(applyButtonName)) {}
    OptionType Type() const override { return OptionType::Numeric; }

    std::string Label;
    int ValStart;
    // Also the value that OptNum falls back to when its text field is emptied.
    int ValMin;
    int ValMax;
    engine::Delegate<void(int)> OnChange;
    std::string ApplyBtnName;
};

struct SliderOption final : IBaseOption {
    SliderOption(std::string label, float startVal, float fromVal, float toVal, engine::Delegate<void(float)> onChange)
        : Label(std::move(label)), StartVal(startVal), FromVal(fromVal), ToVal(toVal), OnChange(std::move(onChange)) {}
    OptionType Type() const override { return OptionType::Slider; }

    std::string Label;
    float StartVal;
    // The two ends may come in either order, as OptSlider sorts them: from 10 to 2 still slides
    // from 2 up to 10.
    float FromVal;
    float ToVal;
    engine::Delegate<void(float)> OnChange;
};

struct BoolOption final : IBaseOption {
    BoolOption(std::string label, bool viewAsChecked, engine::Delegate<void(bool)> onChange)
        : Label(std::move(label)), ViewAsChecked(viewAsChecked), OnChange(std::move(onChange)) {}
    OptionType Type() const override { return OptionType::Bool; }

    std::string Label;
    // The state at the start only; later changes go to OnChange and are not written back here.
    bool ViewAsChecked;
    engine::Delegate<void(bool)> OnChange;
};

struct ButtonStr {
    std::string Label;
    engine::Action OnClick;
};

/// A row of buttons.
struct ButtonsHorGroup final : IBaseOption {
    explicit ButtonsHorGroup(std::vector<ButtonStr> buttons) : Buttons(std::move(buttons)) {}
    OptionType Type() const override { return OptionType::ButtonGroup; }

    std::vector<ButtonStr> Buttons;
};

/// A titled column of controls: `OptionGroup::Of("CHEATS", BoolOption(...), ButtonsHorGroup({{"WIN", win}}))`.
struct OptionGroup {
    // Moves each option into a shared object of its own concrete type, in argument order, which is
    // also the order in which the views appear.
    template <class... Kinds>
    static OptionGroup Of(std::string title, Kinds... options) {
        return {std::move(title), {std::make_shared<Kinds>(std::move(options))...}};
    }

    // Doubles as the key under which OptionsCtrl registers the group.
    std::string IdTitle;
    // A null entry is allowed and is skipped by Option::Build.
    std::vector<std::shared_ptr<IBaseOption>> Options;
};

}  // namespace CorvelFramework
