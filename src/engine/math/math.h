#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Left-handed: x right, y up, z forward. Angles are degrees. New vectors are zero, new rotations the identity.
// A zero direction, length or scale never gives a result that is not finite.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kLargestFloat = std::numeric_limits<float>::max();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Truncates; saturates outside the range of int, and gives 0 for NaN.
int ToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// Unlike `std::clamp`, defined when the bounds cross.
template <class Number>
Number Clamp(Number value, std::type_identity_t<Number> low, std::type_identity_t<Number> high) {
    return value < low ? low : value > high ? high : value;
}
/// Stops at the ends of the range of int.
inline int AddSaturated(int a, int b) {
    int sum = 0;
    return __builtin_add_overflow(a, b, &sum)
               ? (b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min())
               : sum;
}
/// False for a negative or infinite number and for NaN.
inline bool IsAmount(float value) {
    return value >= 0 && value <= kLargestFloat;
}
/// NaN counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
template <class Value>
Value LerpUnclamped(const Value& from, const Value& to, float t) {
    return from + (to - from) * t;
}
template <class Value>
Value Lerp(const Value& from, const Value& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Clamped; 0 when both ends are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}
/// The same vector on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Per axis; 0 where the divisor is 0.
Vec3 SafeDivide(Vec3 v, Vec3 divisor);
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

/// Turns about z, then x, then y. A negative turn about x raises the nose; a positive one about y turns right.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Both take the short way round, and clamp `t`.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// A position, rotation and scale.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return SafeDivide(Inverse(rotation) * (point - position), scale); }
    /// A child's pose seen from outside this one. Scales multiply per axis, so nothing is ever sheared.
    Pose operator*(const Pose& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
    }
    Mat4 Matrix() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5F, (max - min) * 0.5F}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0F; }
    bool Contains(Vec3 point) const;
    void Encapsulate(Vec3 point);
    /// The box around this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
