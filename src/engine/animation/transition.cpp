/*
 * Turns a condition's text into a list of tests and an earliest time, then checks both against an
 * animator's parameter values. Names are looked up once, while parsing, and kept as indices, so
 * the values passed in later must follow the order of the same parameters.
 */
#include "engine/animation/transition.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

float NumberIn(std::string_view word, const Data& where) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) where.Fail(fmt::format("\"{}\" is not a number", word));
    return *number;
}

}  // namespace

Condition::Condition(std::string_view text, const ParameterTypes& parameters, const Data& where) {
    // "Speed > 0.1 and not Dead and end" becomes three clauses. The string needs a name of its own
    // because the clauses and words are views into it.
    const std::string clauses = Replace(text, " and ", "&");
    for (const std::string_view clause : Split(clauses, '&')) {
        std::vector<std::string_view> words = Split(clause, ' ');
        // Repeated spaces would otherwise count as words and upset the checks on their number.
        std::erase(words, "");
        if (words.size() == 1 && words[0] == "end") {
            earliest = 1;
        } else if (words.size() == 2 && words[0] == "after") {
            earliest = NumberIn(words[1], where);
        } else {
            AddTest(words, parameters, where);
        }
    }
}

void Condition::AddTest(std::span<const std::string_view> words, const ParameterTypes& parameters, const Data& where) {
    constexpr std::array<std::string_view, 4> kSigns = {"<", ">", "==", "!="};
    const bool negated = words.size() == 2 && words[0] == "not";
    const bool compares = words.size() == 3 && std::ranges::count(kSigns, words[1]) != 0;
    if (words.size() != 1 && !negated && !compares) {
        where.Fail("expected Name, not Name, Name > 1 (or <, ==, !=), end or after 0.5, joined by `and` and `or`");
    }
    const std::string_view name = words[negated ? 1 : 0];
    const auto found = std::ranges::find(parameters, name, &ParameterTypes::value_type::first);
    if (found == parameters.end()) where.Fail(fmt::format("there is no parameter \"{}\"", name));

    // A bare name tests for a value other than 0, and "not" for 0 itself; a comparison replaces
    // both sign and operand below.
    Test test{static_cast<std::size_t>(found - parameters.begin()), negated ? Comparison::Equal : Comparison::Unequal,
              0, found->second == AnimatorParameterType::Trigger};
    if (compares) {
        // The order of `kSigns` must match that of `Comparison`: ">" is at 1, as is `Greater`.
        test.comparison = static_cast<Comparison>(std::ranges::find(kSigns, words[1]) - kSigns.begin());
        test.operand = NumberIn(words[2], where);
    }
    tests.push_back(test);
}

bool Condition::Holds(std::span<const float> values, float cycles) const {
    const auto passes = [&](const Test& test) {
        const float value = values[test.parameter];
        switch (test.comparison) {
            case Comparison::Less: return value < test.operand;
            case Comparison::Greater: return value > test.operand;
            case Comparison::Equal: return value == test.operand;
            case Comparison::Unequal: return value != test.operand;
        }
        return false;
    };
    // With no tests, time alone decides: "after 0.5" holds from 0.5 cycles on, that moment
    // included.
    return cycles >= earliest && std::ranges::all_of(tests, passes);
}

bool Condition::UsesTrigger() const {
    return std::ranges::any_of(tests, &Test::isTrigger);
}

// Parameters tested here that aren't triggers keep their values.
void Condition::ResetTriggers(std::span<float> values) const {
    for (const Test& test : tests) {
        if (test.isTrigger) values[test.parameter] = 0;
    }
}

}  // namespace engine
