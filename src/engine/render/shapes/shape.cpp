/*
 * Reads shapes from content, accepts the short forms of sizes and radii, and rejects values that
 * the building of solids could not handle.
 */
#include "engine/render/shapes/shape.h"

#include "engine/render/mesh.h"

namespace engine {

void Size::ReadContent(const Data& data, Reader& reader) {
    if (!data.IsList() || data.Items().size() != 2) return ReadValue(value, data, reader);
    Vec2 round;
    ReadValue(round, data, reader);
    // A list of two is width and height, and depth repeats the width: 1 and 3 become (1, 3, 1).
    value = {round.x, round.y, round.x};
}

void Radii::ReadContent(const Data& data, Reader& reader) {
    if (data.IsText()) {
        values.resize(1);
        return ReadValue(values.front(), data, reader);
    }
    ReadValue(values, data, reader);
    if (values.empty()) data.Fail("expected at least one radius");
}

void Shape::ReadContent(const Data& data, Reader& reader) {
    ReadFields(*this, data, reader);
    source = data;

    const auto require = [&](bool condition, std::string_view rule) {
        if (!condition) data.Fail(rule);
    };
    const auto isCount = [](int count, int least) { return count >= least && count <= 128; };
    // An unset detail passes as 3 and is inherited later.
    require(isCount(detail.value_or(3), 3), "detail is between 3 and 128");
    require(isCount(rows, 1) && isCount(around, 1), "rows and around are between 1 and 128");
    // Empty lists pass, as they mean that the shape is something else.
    require(lathe.size() != 1 && tube.size() != 1, "a lathe or a tube needs two points");
    require(extrude.empty() || extrude.size() >= 3, "an extrusion needs three points");
    // Patterns pick a colour by the remainder of dividing by the list's length, which must
    // therefore not be zero.
    require(pattern == Pattern::none || !colors.empty(), "a pattern needs colors");
}

}  // namespace engine
