/*
 * Moves a node by direction or towards a stored end point, through the navigation agent or, with
 * ignoreNavMesh, by setting the position itself. MoveTo only stores the goal; OnFixedUpdate takes
 * the steps and clears the path on arrival. Init must come first, as it sets the agent and the
 * node the rest relies on.
 */
#include "classic/movement.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

constexpr float kLeastSquaredDirection = 1e-10F;
constexpr float kSnapDistance = 3;

}  // namespace

void Movement::Init(Handle<NavigationAgent> navAgent, Handle<Node> transform) {
    agent = navAgent;
    myTransform = agent ? &agent->GetNode() : transform.Get();
    if (ignoreNavMesh && agent) agent->SetEnabled(false);
}

void Movement::SetMoveSpeed(float speed) {
    // Kept here as well, because Move works out its own steps.
    hashedMoveSpeed = speed;
    if (agent) agent->SetSpeed(speed);
}

void Movement::Move(Vec3 direction, float seconds, bool useRotate) {
    if (SquaredLength(direction) < kLeastSquaredDirection) return;

    // The direction's length counts: at speed 4, a direction of length 0.5 covers 0.04 in 0.02 s.
    const Vec3 step = direction * hashedMoveSpeed * seconds;
    if (ignoreNavMesh) {
        myTransform->SetPosition(myTransform->Position() + step);
    } else {
        agent->Move(step);
    }
    if (!useRotate) return;
    const Quat goal = LookRotation(Normalized(Flat(direction)));
    rotateTransform->SetRotation(Slerp(rotateTransform->Rotation(), goal, manualRotateSpeed * seconds));
}

void Movement::MoveTo(Vec3 point) {
    const std::optional<Vec3> reachable = ignoreNavMesh ? point : Navigation::NearestPoint(point, kSnapDistance);
    if (!reachable) Log::Info("No closest Navmesh point");
    // Without a mesh point in reach, the raw point becomes the goal.
    _endPoint = reachable.value_or(point);
    hasPath = true;
}

void Movement::OnFixedUpdate() {
    if (!isActive || !hasPath || (!ignoreNavMesh && !agent->IsOnMesh())) return;
    Move(Normalized(_endPoint - myTransform->Position()), Time::kFixedDelta, true);
    if (IsArrivedByDistance()) hasPath = false;
}

bool Movement::IsArrivedByDistance() const {
    const float stoppingDistance = agent ? agent->StoppingDistance() : 0;
    // An agent stopping at 0.5 has arrived within 0.6; without an agent the threshold alone
    // decides.
    return Distance(myTransform->Position(), _endPoint) <= stoppingDistance + pathEndThreshold;
}

void Movement::Warp(Vec3 point) const {
    agent->Warp(point);
}

void Movement::SetIsStopped(bool stopped) const {
    if (!ignoreNavMesh) agent->SetStopped(stopped);
}

void Movement::SetActive(bool active) {
    isActive = active;
    // With ignoreNavMesh the agent stays disabled, as Init left it.
    if (!ignoreNavMesh) agent->SetEnabled(active);
}

float Movement::Radius() const {
    return agent->Radius();
}

}  // namespace Tarvenhold::Classic
