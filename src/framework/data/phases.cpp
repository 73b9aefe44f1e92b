/*
 * Refuses a phase list that could not be played: no levels, an empty entry or a negative start
 * index throws `std::invalid_argument` on loading.
 */
#include "framework/data/phases.h"

#include <algorithm>

namespace CorvelFramework {

void Phases::OnLoaded() {
    if (Levels.empty()) throw std::invalid_argument("Levels is empty: the phase machine would have no level to load");
    if (std::ranges::count(Levels, nullptr) != 0) throw std::invalid_argument("an entry of Levels is empty");
    if (InitialIndex < 0) throw std::invalid_argument("InitialIndex is negative");
}

}  // namespace CorvelFramework
