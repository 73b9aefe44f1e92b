/*
 * Stateless helpers for ballistics, screen positions, ranges, angles on the ground plane and the
 * shortening of numbers. The public overloads for float and double share the templates at the top,
 * and many of the others build on one another, as the angles in 360 degrees do on `Angle`.
 */
#include "toolkit/utils/mathf_ex.h"

#include <cmath>

#include "engine/input/screen.h"
#include "engine/physics/physics.h"

namespace Oxa::MathfEx {

using namespace engine;

namespace {

template <class Real>
Real PowerOfTen(int exponent) {
    // The power is computed in long double and narrowed once, at the end.
    return static_cast<Real>(std::pow(10.0L, exponent));
}

template <class Real>
Real FloorToDigits(Real value, int decimalDigits) {
    const Real factor = PowerOfTen<Real>(decimalDigits);
    // Floors toward negative infinity, so -1.25 with one digit gives -1.3, not -1.2.
    return std::floor(value * factor) / factor;
}

/// floor(log10(number)) for a positive finite number, exact even where a rounded logarithm reaches the next power.
template <class Real>
int DecimalExponent(Real number) {
    const long double wide = number;
    auto exponent = static_cast<int>(std::floor(std::log10(wide)));
    if (PowerOfTen<long double>(exponent) > wide) --exponent;
    if (PowerOfTen<long double>(exponent + 1) <= wide) ++exponent;
    return exponent;
}

template <class Real>
Real Shorten(Real number, int& pairsOfZero3) {
    // Written as a negation so that NaN, which fails every comparison, also returns here and never
    // reaches the logarithm.
    if (!(number > 0) || std::isinf(number)) {
        pairsOfZero3 = number > 0 ? std::numeric_limits<int>::min() : 0;
        return number;
    }
    // The division truncates toward zero: 25000000 has exponent 7 and gives 25 with 2, 0.0005 has
    // exponent -4 and gives 0.5 with -1, but 0.05 has exponent -2 and stays as it is with 0.
    pairsOfZero3 = DecimalExponent(number) / 3;
    const auto shortened = static_cast<Real>(number / PowerOfTen<long double>(3 * pairsOfZero3));
    // A value just below the next thousand must not round up to it and show as 1000 of the smaller unit.
    return shortened >= 1000 ? std::nextafter(Real(1000), Real(0)) : shortened;
}

}  // namespace

Vec3 GetBallisticVelocityFromTo(Vec3 from, Vec3 to, float angleInDegrees) {
    const float angle = angleInDegrees * kDegreesToRadians;
    const float cosine = std::cos(angle);
    const float distance = DistanceXZ(from, to);
    // The target's height relative to the straight line of launch, negative when gravity has to
    // pull the path down to it. For a level target 10 away at 45 degrees it is -10, and the speed
    // is the square root of 10 times gravity.
    const float drop = to.y - from.y - distance * std::tan(angle);
    const float speed = std::sqrt(std::abs(Physics::Gravity().y * distance * distance / (cosine * cosine * 2 * drop)));
    return speed * (Normalized(LookDirectionXZ(from, to)) * cosine + kUp * std::sin(angle));
}

float GetScreenPercentDistance(Vec2 p, Vec2 q) {
    return Length(NormalizeScreenPosition(p) - NormalizeScreenPosition(q));
}

Vec2 NormalizeScreenPosition(Vec2 screenPos) {
    return screenPos / Screen::Size();
}

float NormalizeTo01(float value, float min, float max) {
    // `min` and `max` must differ, since their difference is the divisor.
    return (Clamp(value, min, max) - min) / (max - min);
}

float InverseFloat01(float value) {
    return 1 - Clamp01(value);
}

float InverseFloat(float value, float min, float max) {
    // In the range 10 to 20, 12 becomes 18.
    return max - Clamp(value, min, max) + min;
}

float Angle(Vec2 p, Vec2 q) {
    const float length = Length(q - p);
    // Points that coincide have no direction, and dividing by their distance would give NaN.
    if (length < 1e-15F) return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN, hence the clamp.
    const float angle = std::acos(Clamp((q.x - p.x) / length, -1, 1)) * kRadiansToDegrees;
    // `acos` covers only 0 to 180, so the sign comes from which side of the x axis `q` lies on.
    return q.y < p.y ? -angle : angle;
}

float Angle360(Vec2 center, Vec2 q) {
    const float angle = Angle(center, q);
    return angle < 0 ? 360 + angle : angle;
}

float Angle360(Vec3 center, Vec3 q) {
    return Angle360(Vector3ToVector2(center), Vector3ToVector2(q));
}

Vec2 Vector3ToVector2(Vec3 p) {
    return {p.x, p.z};
}

Vec3 Vector2ToVector3(Vec2 p, float y) {
    return {p.x, y, p.y};
}

Vec3 LookDirection(Vec3 from, Vec3 to) {
    return to - from;
}

Vec3 LookDirectionNormalized(Vec3 from, Vec3 to) {
    return Normalized(to - from);
}

Vec3 LookDirectionXZ(Vec3 from, Vec3 to) {
    return Flat(to - from);
}

Vec3 MultVectorsAxes(Vec3 p, Vec3 q) {
    return p * q;
}

float GetDistanceAlongCircle(float radius) {
    return radius * (2 * kPi);
}

float DistanceToAngle(float dist, float circleRadius) {
    return dist / GetDistanceAlongCircle(circleRadius) * 360;
}

float DistanceXZ(Vec3 p, Vec3 q) {
    return Length(Flat(q - p));
}

float DotXZ(Vec3 p, Vec3 q) {
    return p.x * q.x + p.z * q.z;
}

float Dot01(Vec3 p, Vec3 q) {
    return (Clamp(Dot(p, q), -1, 1) + 1) * 0.5F;
}

float RoundNumber(float value, int decimalDigits) {
    return FloorToDigits(value, decimalDigits);
}

double RoundNumber(double value, int decimalDigits) {
    // 12.7 with 0 digits stays 12.7 here, while the float overload gives 12.
    return decimalDigits < 1 ? value : FloorToDigits(value, decimalDigits);
}

float GetShortNumber(float number, int& pairsOfZero3) {
    return Shorten(number, pairsOfZero3);
}

double GetShortNumber(double number, int& pairsOfZero3) {
    return Shorten(number, pairsOfZero3);
}

}  // namespace Oxa::MathfEx
