#pragma once

#include "engine/content/fields.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {
class NavigationAgent;
class Node;
}  // namespace engine

namespace Tarvenhold::Classic {

/// Walks its owner over the navigation mesh: along a direction, or straight at a point. It finds no paths.
class Movement {
public:
    static constexpr float pathEndThreshold = 0.1F;

    /// The transform counts only without an agent.
    void Init(engine::Handle<engine::NavigationAgent> navAgent, engine::Handle<engine::Node> transform = nullptr);

    float MoveSpeed() const { return hashedMoveSpeed; }
    void SetMoveSpeed(float speed);
    void Move(engine::Vec3 direction, float seconds, bool useRotate);
    void Move(engine::Vec2 direction, float seconds, bool useRotate) {
        Move({direction.x, 0, direction.y}, seconds, useRotate);
    }

    /// `OnFixedUpdate` does the walking.
    void MoveTo(engine::Vec3 point);
    void OnFixedUpdate();
    void AbortPath() { hasPath = false; }
    bool HasPath() const { return hasPath; }
    bool IsArrived() const { return !hasPath || IsArrivedByDistance(); }
    bool IsArrivedByDistance() const;
    engine::Vec3 PathEndPos() const { return _endPoint; }

    void Warp(engine::Vec3 point) const;
    void SetIsStopped(bool stopped) const;
    void SetActive(bool active);
    float Radius() const;

private:
    engine::Handle<engine::NavigationAgent> agent;
    engine::Handle<engine::Node> myTransform;
    float hashedMoveSpeed = 0;
    bool hasPath = false;
    engine::Vec3 _endPoint;
    bool isActive = true;

    engine::Handle<engine::Node> rotateTransform;
    float manualRotateSpeed = 0;
    bool ignoreNavMesh = false;
    ENGINE_FIELDS(Movement, rotateTransform, manualRotateSpeed, ignoreNavMesh)
};

}  // namespace Tarvenhold::Classic
