#pragma once

#include <string_view>

#include "engine/render/shapes/solid.h"

namespace engine {

struct Shape;

/// What a shape inherits from the groups around it.
struct Style {
    /// This style with what `shape` sets itself; `variant` chooses among its colours.
    Style With(const Shape& shape, int variant) const;

    Vec4 color{1};
    int detail = 8;
    bool smooth = false;
    bool tint = true;
    float glow = 0;
    float shade = 0;
    std::string_view bone;
    bool mirrored = false;
};

/// Gives the corners of one solid their colours and normals.
class Painter {
public:
    Painter(const Solid& solid, const Shape& shape, const Style& style);

    Vec4 ColorAt(const Solid::Face& face, int point) const;
    Vec3 NormalAt(const Solid::Face& face, int point) const;

private:
    Vec4 PatternColor(const Solid::Face& face) const;

    const Solid& solid;
    const Shape& shape;
    const Style& style;
    float bottom;
    float top;
    /// The normals of the faces that meet at each point; filled only for smooth shading.
    std::vector<std::vector<Vec3>> normalsAround;
};

}  // namespace engine
