#pragma once

#include "engine/content/fields.h"

namespace Tarvenhold::Pivot {

/// Content writes `[min, max]`, or one number for both.
struct FloatRange {
    float RandomRange() const;
    /// `t` is clamped to [0, 1].
    float Evaluate(float t) const;
    void ReadContent(const engine::Data& data, engine::Reader& reader);

    float min = 0;
    float max = 0;
};

/// The same in whole numbers; both ends belong to it.
struct Range {
    Range() = default;
    explicit Range(int value) : min(value), max(value) {}
    /// Widens the range until it holds the value.
    void CombineWithInt(int value);
    void ReadContent(const engine::Data& data, engine::Reader& reader);

    int min = 0;
    int max = 0;
};

}  // namespace Tarvenhold::Pivot
