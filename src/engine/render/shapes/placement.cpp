/*
 * Lists the matrices at which copies of a shape stand. Each way of copying yields its own list,
 * and `Nested` multiplies them from the inside out: repeats, turns around the origin, listed
 * places, scatter, mirror. Chance comes from hashed noise, so the same content gives the same
 * copies.
 */
#include "engine/render/shapes/placement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes/noise.h"
#include "engine/render/shapes/shape.h"

namespace engine {
namespace {

constexpr int kTriesAScatteredCopy = 30;

Mat4 Yawed(Vec3 position, float degrees, float scale = 1) {
    return Pose{position, Euler(0, degrees, 0), Vec3(scale)}.Matrix();
}

std::vector<Placement> Repeated(const Shape& shape) {
    const Shape::Repeat& repeat = shape.repeat;
    std::vector<Placement> copies;
    for (int i = 0; i < repeat.count; ++i) {
        const auto steps = static_cast<float>(i);
        const Vec3 position = shape.on.value_or(shape.at) + repeat.step * steps;
        // The shape's own turn applies first, then that of the repeat. Position moves on in a
        // straight line, unaffected by either.
        const Quat rotation = Euler(repeat.turn * steps) * Euler(shape.turn);
        copies.push_back({Pose{position, rotation, shape.scale.value * std::pow(repeat.grow, steps)}.Matrix(), i});
    }
    return copies;
}

std::vector<Placement> Around(int count) {
    std::vector<Placement> copies;
    for (int i = 0; i < count; ++i) {
        // Four copies stand at 0, 90, 180 and 270 degrees about the parent's origin, so the
        // shape's offset sets the circle's radius.
        copies.push_back({Yawed(Vec3(0), 360.0f * static_cast<float>(i) / static_cast<float>(count)), i});
    }
    return copies;
}

/// A place is x and z, and may go on with a turn about y and a scale.
std::vector<Placement> Listed(const std::vector<std::vector<float>>& places) {
    std::vector<Placement> copies;
    for (const std::vector<float>& place : places) {
        const auto number = [&](std::size_t i, float usual) { return i < place.size() ? place[i] : usual; };
        copies.push_back(
            {Yawed({number(0, 0), 0, number(1, 0)}, number(2, 0), number(3, 1)), static_cast<int>(copies.size())});
    }
    return copies;
}

Vec2 Spot(const Shape::Scatter& scatter, Vec2 chance) {
    if (!scatter.ring) return (chance - 0.5f) * scatter.area;
    const Vec2 squares = *scatter.ring * *scatter.ring;
    const float angle = glm::radians(360 * chance.x);
    // Mixing squared radii spreads spots evenly by area: for a ring from 3 to 5, a chance of 0.5
    // gives the root of 17, about 4.12.
    return std::sqrt(glm::mix(squares.x, squares.y, chance.y)) * Vec2(std::sin(angle), std::cos(angle));
}

std::vector<Placement> Scattered(const Shape::Scatter& scatter) {
    std::vector<Placement> copies;
    std::vector<Vec2> taken;
    // Ten copies get at most 300 attempts, so a crowded area may end up with fewer copies than
    // asked for.
    for (int attempt = 0; attempt / kTriesAScatteredCopy < scatter.count && std::ssize(copies) < scatter.count;
         ++attempt) {
        const auto chance = [&](int purpose) { return Noise({attempt, purpose, scatter.count}, scatter.seed); };
        const Vec2 spot = Spot(scatter, {chance(0), chance(1)});
        // Rejects a spot only if it is inside the clear rectangle on both axes; a zero `clear`
        // rejects nothing.
        if (glm::all(glm::lessThan(glm::abs(spot), scatter.clear / 2.0f))) continue;
        if (std::ranges::any_of(taken, [&](Vec2 other) { return glm::distance(spot, other) < scatter.spacing; }))
            continue;

        taken.push_back(spot);
        const float scale = glm::mix(scatter.scale.x, scatter.scale.y, chance(2));
        // 5040 divides evenly by 1 to 10, so lists of up to ten colours are drawn from evenly.
        copies.push_back(
            {Yawed({spot.x, 0, spot.y}, (chance(3) - 0.5f) * scatter.spin, scale), static_cast<int>(chance(4) * 5040)});
    }
    return copies;
}

std::vector<Placement> Mirrored() {
    return {{}, {.matrix = Pose{.scale = {-1, 1, 1}}.Matrix(), .mirrored = true}};
}

/// Puts all of `inner` at each of `outer`.
std::vector<Placement> Nested(const std::vector<Placement>& outer, const std::vector<Placement>& inner) {
    std::vector<Placement> copies;
    for (const Placement& place : outer) {
        for (const Placement& copy : inner) {
            // Takes the mirroring of the outer place alone, which is enough because `Mirrored` is
            // used only as the outermost list.
            copies.push_back({place.matrix * copy.matrix, place.variant + copy.variant, place.mirrored});
        }
    }
    return copies;
}

}  // namespace

std::vector<Placement> Placements(const Shape& shape) {
    // Counts multiply: three repeats, four around and a mirror make 24 copies.
    std::vector<Placement> copies = Nested(Around(shape.around), Repeated(shape));
    if (!shape.places.empty()) copies = Nested(Listed(shape.places), copies);
    if (shape.scatter) copies = Nested(Scattered(*shape.scatter), copies);
    if (shape.mirror) copies = Nested(Mirrored(), copies);
    return copies;
}

}  // namespace engine
