#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

class Mesh;

/// Width, height and depth. Content may give one number for all three, or a width and a height for round things.
struct Size {
    void ReadContent(const Data& data, Reader& reader);

    Vec3 value{1};
};

/// A tube's radii from start to tip. Content may give a single number.
struct Radii {
    void ReadContent(const Data& data, Reader& reader);

    std::vector<float> values{0.1f};
};

/// How a shape's `colors` are spread over its faces.
enum class Pattern { none, stripes, wedges, checks, tiles, patches };
ENGINE_ENUM(Pattern, none, stripes, wedges, checks, tiles, patches)

/// One entry of a mesh: a solid, a group of entries or another mesh, with its look and its copies.
/// docs/art.md explains every field.
struct Shape {
    struct Repeat {
        int count = 1;
        Vec3 step;
        Vec3 turn;
        float grow = 1;
        ENGINE_FIELDS(Repeat, count, step, turn, grow)
    };

    struct Scatter {
        int count = 10;
        Vec2 area{10};
        Vec2 clear;
        std::optional<Vec2> ring;
        Vec2 scale{0.8f, 1.2f};
        float spin = 360;
        float spacing = 0;
        int seed = 0;
        ENGINE_FIELDS(Scatter, count, area, clear, ring, scale, spin, spacing, seed)
    };

    void ReadContent(const Data& data, Reader& reader);

    /// Where it was written, for reporting faults.
    Data source;

    // What it is: one of these.
    std::optional<Size> box, wedge, roof, sphere, dome, cylinder, cone, capsule, torus, gem, rock;
    std::optional<Size> disc, ground;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> tube;
    std::vector<Shape> shapes;
    Handle<Mesh> mesh;

    // Its form.
    float bevel = 0;
    Size taper;
    Vec2 lean;
    float rough = 0;
    float arc = 360;
    float hole = 0;
    float depth = 0.1f;
    Radii radius;
    Size cell{Vec3(2)};
    int rows = 1;

    // Its look. What is optional is otherwise inherited from the enclosing group.
    std::optional<Color> color;
    std::vector<Color> colors;
    Pattern pattern = Pattern::none;
    std::optional<Color> fade;
    std::optional<int> detail;
    std::optional<bool> smooth, tint;
    std::optional<float> glow, shade;
    ShadowShape shadow = ShadowShape::none;

    // Where it is, and how often.
    Vec3 at;
    std::optional<Vec3> on;
    Vec3 turn;
    Size scale;
    Repeat repeat;
    int around = 1;
    std::vector<std::vector<float>> places;
    std::optional<Scatter> scatter;
    bool mirror = false;

    /// The bone or chain that moves it.
    std::string bone;

    ENGINE_FIELDS(Shape, box, wedge, roof, sphere, dome, cylinder, cone, capsule, torus, gem, rock, disc, ground, lathe,
                  extrude, tube, shapes, mesh, bevel, taper, lean, rough, arc, hole, depth, radius, cell, rows, color,
                  colors, pattern, fade, detail, smooth, tint, glow, shade, shadow, at, on, turn, scale, repeat, around,
                  places, scatter, mirror, bone)
};

/// A bone as it stands while its mesh is at rest, or a chain of them, whose names end in 0, 1, 2...
struct Bone {
    std::string name;
    Vec3 at;
    Vec3 turn;
    int count = 1;
    /// From one bone of a chain to the next, in the bone's own space.
    Vec3 step;
    ENGINE_FIELDS(Bone, name, at, turn, count, step)
};

}  // namespace engine
