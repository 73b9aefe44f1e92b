#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/content/data.h"
#include "engine/core/ordered_map.h"

namespace engine {

using ParameterTypes = OrderedMap<std::string, AnimatorParameterType>;

/// Tests that must all hold, written as "Speed > 0.1 and not Dead and end".
class Condition {
public:
    /// Fails at `where`.
    Condition(std::string_view text, const ParameterTypes& parameters, const Data& where);

    /// `values` are in the order of the parameters; `cycles` is the normalised time of the current state.
    bool Holds(std::span<const float> values, float cycles) const;
    bool UsesTrigger() const;
    void ResetTriggers(std::span<float> values) const;

private:
    enum class Comparison { Less, Greater, Equal, Unequal };

    struct Test {
        std::size_t parameter;
        Comparison comparison;
        float operand;
        bool isTrigger;
    };

    void AddTest(std::span<const std::string_view> words, const ParameterTypes& parameters, const Data& where);

    std::vector<Test> tests;
    float earliest = 0;
};

/// A way into a state of an animator.
struct Transition {
    std::size_t to;
    Condition condition;
    /// Seconds.
    float blend;
};

}  // namespace engine
