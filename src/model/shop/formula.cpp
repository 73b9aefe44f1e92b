/*
 * Turns a level into a number: an override for that level is returned as it stands, without
 * globalMult, and otherwise the chosen formula is scaled by it.
 */
#include "model/shop/formula.h"

#include <cmath>

namespace Tarvenhold {

float Formula::CostFormula::At(float level) const {
    return baseValue * std::pow(mult, level);
}

float Formula::StatQuadFormula::At(float level) const {
    const float n = level + 1;
    return c + (a * std::pow(n, power) + b * n);
}

// With baseValue 10, step 4 and divAtLvl 5, level 4 gives 10 + 4 × 3 = 22, and level 5 gives 3 × 4
// + 10 + 2 = 24, half a step more.
float Formula::LinearWithDivineFormula::At(float level) const {
    if (divAtLvl > level) return baseValue + step * (level - 1);
    return (divAtLvl - 2) * step + (baseValue + (level - divAtLvl + 1) * (step * 0.5F));
}

float Formula::GetValue(int level) const {
    if (level >= 0 && level < std::ssize(overrideValues)) return overrideValues[level];
    const auto at = static_cast<float>(level);
    switch (formulaType) {
        case Formulas::PowAndMult: return globalMult * costFormula.At(at);
        case Formulas::QuadFunc: return globalMult * statQuadFormula.At(at);
        case Formulas::Linear: return globalMult * statLineFormula.At(at);
        case Formulas::LinearWithDivine: return globalMult * statLineWithDivineFormula.At(at);
        default: return -1;
    }
}

}  // namespace Tarvenhold
