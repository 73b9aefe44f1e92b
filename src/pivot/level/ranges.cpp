/*
 * Reads ranges from content through one shared helper, and samples or widens them.
 */
#include "pivot/level/ranges.h"

#include "engine/math/random.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

// A lone 5 becomes 5 to 5. The ends are stored as written, without sorting.
template <class Number>
void ReadEnds(Number& min, Number& max, const Data& data, Reader& reader) {
    if (data.IsList() && data.Items().size() != 2) data.Fail("expected [min, max] or one number");
    ReadValue(min, data.IsList() ? data.Items()[0] : data, reader);
    ReadValue(max, data.IsList() ? data.Items()[1] : data, reader);
}

}  // namespace

float FloatRange::RandomRange() const {
    return Random().Range(min, max);
}

float FloatRange::Evaluate(float t) const {
    return Lerp(min, max, t);
}

void FloatRange::ReadContent(const Data& data, Reader& reader) {
    ReadEnds(min, max, data, reader);
}

// Adding 8 to 3..5 gives 3..8. A default range already holds 0, so start from Range(value) when 0
// should not count.
void Range::CombineWithInt(int value) {
    min = std::min(min, value);
    max = std::max(max, value);
}

void Range::ReadContent(const Data& data, Reader& reader) {
    ReadEnds(min, max, data, reader);
}

}  // namespace Tarvenhold::Pivot
