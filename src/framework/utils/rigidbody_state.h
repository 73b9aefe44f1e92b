/*
 * Holds one snapshot of a rigid body as an asset, with values only and no link back to the body
 * they came from.
 */
#pragma once

#include "engine/content/asset.h"
#include "engine/physics/rigid_body.h"

namespace CorvelUtils {

/// A body's whole physical state, to be put back later or given to another.
class RigidbodyState final : public engine::Asset {
public:
    // Overwrites every field, so an earlier snapshot in the same object is lost.
    void RemRigidbody(const engine::RigidBody& rb);
    void SetRigidbody(engine::RigidBody& rb) const;

    engine::Vec3 velocity;
    engine::Vec3 angularVelocity;
    float drag = 0;
    float angularDrag = 0;
    float mass = 1;
    bool useGravity = false;
    bool isKinematic = false;
    bool freezeRotation = false;
    engine::Vec3 centerOfMass;
    /// Recorded only.
    engine::Vec3 worldCenterOfMass;
    bool detectCollisions = false;
    engine::Vec3 position;
    engine::Quat rotation;
    engine::BodyInterpolation interpolation = engine::BodyInterpolation::None;
    int solverIterationCount = 0;
    float sleepVelocity = 0;
    float maxAngularVelocity = 0;
    engine::BodyConstraints constraints;
    // A new field has to be listed here as well as copied in both methods; otherwise it is missing
    // from the described fields or from the round trip.
    ENGINE_FIELDS(RigidbodyState, velocity, angularVelocity, drag, angularDrag, mass, useGravity, isKinematic,
                  freezeRotation, centerOfMass, worldCenterOfMass, detectCollisions, position, rotation, interpolation,
                  solverIterationCount, sleepVelocity, maxAngularVelocity, constraints)
};

}  // namespace CorvelUtils
