#pragma once

#include "engine/content/fields.h"

namespace Tarvenhold {

/// A number for each level: a stat's value, or an upgrade's price.
struct Formula {
    enum class Formulas { None, PowAndMult, QuadFunc, Linear, LinearWithDivine };
    ENGINE_NESTED_ENUM(Formulas, None, PowAndMult, QuadFunc, Linear, LinearWithDivine)

    /// baseValue × mult ^ level
    struct CostFormula {
        float At(float level) const;

        float baseValue = 0;
        float mult = 0;
        ENGINE_FIELDS(CostFormula, baseValue, mult)
    };

    /// a × n ^ power + b × n + c, where n is the level plus one
    struct StatQuadFormula {
        float At(float level) const;

        float power = 0;
        float a = 0;
        float b = 0;
        float c = 0;
        ENGINE_FIELDS(StatQuadFormula, power, a, b, c)
    };

    struct LinearFormula {
        float At(float level) const { return baseValue + step * level; }

        float baseValue = 0;
        float step = 0;
        ENGINE_FIELDS(LinearFormula, baseValue, step)
    };

    /// `baseValue` at level 1; from `divAtLvl` on, each level adds half a step.
    struct LinearWithDivineFormula {
        float At(float level) const;

        float baseValue = 0;
        float step = 0;
        float divAtLvl = 0;
        ENGINE_FIELDS(LinearWithDivineFormula, baseValue, step, divAtLvl)
    };

    /// -1 when the type is `None`.
    float GetValue(int level) const;

    Formulas formulaType = Formulas::None;
    float globalMult = 1;
    CostFormula costFormula;
    StatQuadFormula statQuadFormula;
    LinearFormula statLineFormula;
    LinearWithDivineFormula statLineWithDivineFormula;
    /// The first levels' values, used as they stand.
    std::vector<float> overrideValues;
    ENGINE_FIELDS(Formula, formulaType, globalMult, costFormula, statQuadFormula, statLineFormula,
                  statLineWithDivineFormula, overrideValues)
};

}  // namespace Tarvenhold
