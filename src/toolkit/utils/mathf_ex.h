#pragma once

#include "engine/math/math.h"

/// Small pieces of math. Angles are degrees; what ends in XZ works on the ground plane.
namespace Oxa::MathfEx {

/// The launch velocity that reaches `to` at this elevation, under the physics gravity.
engine::Vec3 GetBallisticVelocityFromTo(engine::Vec3 from, engine::Vec3 to, float angleInDegrees);

/// Both measure in screen widths and heights.
float GetScreenPercentDistance(engine::Vec2 p, engine::Vec2 q);
engine::Vec2 NormalizeScreenPosition(engine::Vec2 screenPos);

float NormalizeTo01(float value, float min, float max);
/// Both clamp the value, and mirror it within the range.
float InverseFloat01(float value);
float InverseFloat(float value, float min, float max);

/// The direction from `p` to `q` against the x axis, from -180 to 180.
float Angle(engine::Vec2 p, engine::Vec2 q);
/// The same from 0 to 360.
float Angle360(engine::Vec2 center, engine::Vec2 q);
float Angle360(engine::Vec3 center, engine::Vec3 q);

engine::Vec2 Vector3ToVector2(engine::Vec3 p);
engine::Vec3 Vector2ToVector3(engine::Vec2 p, float y);
engine::Vec3 LookDirection(engine::Vec3 from, engine::Vec3 to);
engine::Vec3 LookDirectionNormalized(engine::Vec3 from, engine::Vec3 to);
engine::Vec3 LookDirectionXZ(engine::Vec3 from, engine::Vec3 to);
engine::Vec3 MultVectorsAxes(engine::Vec3 p, engine::Vec3 q);

float GetDistanceAlongCircle(float radius);
float DistanceToAngle(float dist, float circleRadius);
float DistanceXZ(engine::Vec3 p, engine::Vec3 q);
float DotXZ(engine::Vec3 p, engine::Vec3 q);
/// The dot product of two unit vectors, mapped to 0 to 1.
float Dot01(engine::Vec3 p, engine::Vec3 q);

/// Rounds down.
float RoundNumber(float value, int decimalDigits);
/// Rounds down, but leaves the value as it is for fewer digits than one.
double RoundNumber(double value, int decimalDigits);

/// Divides by whole thousands, and counts them: 1500 gives 1.5 and 1. What is not positive stays, with 0; infinity
/// stays, with the smallest integer.
float GetShortNumber(float number, int& pairsOfZero3);
double GetShortNumber(double number, int& pairsOfZero3);

}  // namespace Oxa::MathfEx
