/*
 * Scalar helpers, vectors, rotations and boxes that stay finite on degenerate input. Directions
 * are normalized by one helper that gives zero when there is none, and the rotation builders test
 * for that zero and fall back to the identity or another turn. Angles are degrees here and become
 * radians only at the calls that need them.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortest = 1e-5F;

template <class Vector>
Vector Direction(Vector v) {
    // A length that overflows or is NaN gives zero as well.
    const float length = glm::length(v);
    return length > kShortest && std::isfinite(length) ? v / length : Vector(0);
}

// Expects a unit vector. One that runs nearly along x is crossed with up instead, as a cross
// product with a parallel axis would vanish.
Vec3 AnyPerpendicular(Vec3 v) {
    return Normalized(Cross(v, std::abs(v.x) < 0.9F ? kRight : kUp));
}

}  // namespace

int ToInt(float value) {
    if (std::isnan(value)) return 0;
    // The largest int has no exact float, so the test is against 2^31 itself. Casting anything
    // from there on would be undefined.
    if (value >= 2147483648.0F) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0F) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value wraps to 360 rather than just
    // below it, and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <= std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 1e-37F);
}

Vec2 Normalized(Vec2 v) {
    return Direction(v);
}

Vec3 Normalized(Vec3 v) {
    return Direction(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

Vec3 SafeDivide(Vec3 v, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = std::abs(divisor[axis]) > 1e-20F ? v[axis] / divisor[axis] : 0;
    return v;
}

float Angle(Vec3 a, Vec3 b) {
    if (SquaredLength(a) == 0 || SquaredLength(b) == 0) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadiansToDegrees;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    const float level = Length(Flat(forward));
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    // `level` is the cosine of the pitch. Near 0 the nose has no heading, so yaw is read from the
    // right axis and roll stays 0.
    if (level > 1e-4F) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        radians.y = std::atan2(-axes[0].z, axes[0].x);  // straight up or down: yaw and roll are one turn
    }
    const Vec3 degrees = radians * kRadiansToDegrees;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // Looking along `up` leaves the roll open, so take the direct turn from forward.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // For opposite directions the formula below would normalize a zero quaternion. Any half turn
    // across `from` will do.
    if (Dot(a, b) < -0.999999F) return AngleAxis(180, AnyPerpendicular(a));
    // This is the half angle before normalizing: directions at right angles give 1 and a unit
    // axis, or 45 degrees, which turns by 90.
    return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the nearer one.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return before the division. With 90 degrees to go and 30 allowed, `t` is a
    // third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

// A new Bounds is a point at the origin and keeps the origin as it grows, so begin with a box at
// the first point.
void Bounds::Encapsulate(Vec3 point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Absolute values add up the farthest reach of the corners: extents of 1 turned by 45 degrees
    // about y reach 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

}  // namespace engine
