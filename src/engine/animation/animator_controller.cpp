/*
 * Loads a controller and flattens its written transitions into one ordered list for each state.
 * Names are resolved to positions here, so at run time an animator works with indexes, and a wrong
 * state name fails on loading.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animation_clip.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// The written form with its own blend; a plain text gives only the condition and takes the
// controller's blend.
struct LongTransition {
    std::string when;
    float blend = 0;
    ENGINE_FIELDS(LongTransition, when, blend)
};

template <class Map>
std::size_t PlaceOf(const Map& map, const Data& name, std::string_view what) {
    const auto found = std::ranges::find(map, name.Text(), &Map::value_type::first);
    if (found == map.end()) name.Fail(fmt::format("there is no {} \"{}\"", what, name.Text()));
    return found - map.begin();
}

}  // namespace

std::optional<std::size_t> AnimatorController::FindParameter(int id, AnimatorParameterType type) const {
    const std::size_t place = std::ranges::find(parameterIds, id) - parameterIds.begin();
    // An id that exists with another type counts as not found, so a caller cannot write a value of
    // the wrong kind.
    if (place == parameterIds.size() || parameters.At(place).second != type) return std::nullopt;
    return place;
}

void AnimatorController::ReadContent(const Data& data, Reader& reader) {
    ReadFields(*this, data, reader);
    if (states.empty()) data.Fail("a controller needs `states`");
    // Kept in step with `parameters`, so a position found in one is valid in the other and in an
    // animator's values.
    for (const auto& [name, type] : parameters) parameterIds.push_back(StableId(name));
    for (std::size_t i = 0; i < states.size(); ++i) {
        State& state = states.At(i).second;
        std::erase(state.behaviours, nullptr);
        // Added first, so transitions from any state are tried before the state's own.
        AddTransitions(i, any, true, reader);
        AddTransitions(i, state.to, false, reader);
    }
}

void AnimatorController::AddTransitions(std::size_t from, const Data& written, bool fromAny, Reader& reader) {
    for (const auto& [target, value] : written.Entries()) {
        // An entry without a value adds no transition, and its target name is not checked.
        if (value.IsNull()) continue;
        const std::size_t to = PlaceOf(states, target, "state");
        LongTransition transition{value.IsMap() ? "" : value.Text(), blend};
        if (value.IsMap()) ReadValue(transition, value, reader);

        // Each alternative becomes a transition of its own: "a or b" gives two with the same
        // target and blend, and the first that holds resets only its own triggers.
        const std::string alternatives = Replace(transition.when, " or ", "|");
        for (const std::string_view text : Split(alternatives, '|')) {
            Condition condition(text, parameters, value);
            // A condition that stays true would restart the state every frame.
            if (fromAny && to == from && !condition.UsesTrigger()) continue;
            states.At(from).second.transitions.push_back({to, std::move(condition), transition.blend});
        }
    }
}

}  // namespace engine
