#pragma once

#include "engine/navigation/navigation_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps its node on the navigation mesh, onto which it snaps when enabled. It finds no paths: its owner steers it.
class NavigationAgent final : public Component {
public:
    /// Goes as far as it can, sliding along the mesh's edges and along obstacles. Off the mesh it stays where it is.
    void Move(Vec3 offset);
    /// Jumps to the mesh near the point; false, and no jump, when there is none within `snapDistance`.
    /// An agent that is disabled, or in a scene with no mesh, jumps to the point itself.
    bool Warp(Vec3 point);
    /// False while disabled.
    bool IsOnMesh() const;

    float Radius() const { return radius; }
    /// These three are for whoever steers the agent; `Move` does not look at them.
    float StoppingDistance() const { return stoppingDistance; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool IsStopped() const { return stopped; }
    void SetStopped(bool on) { stopped = on; }

private:
    void OnEnable() override;
    std::optional<MeshPlace> CurrentPlace() const;
    MeshPlace Stride(const NavigationMesh& mesh, const MeshPlace& from, Vec3 offset) const;
    MeshPlace Slide(const NavigationMesh& mesh, const MeshPlace& from, Vec3 offset) const;
    Vec3 ClearOfObstacles(Vec3 point) const;
    void PutAt(const MeshPlace& place);

    /// Where the agent last put its node; others may have moved it since.
    std::optional<MeshPlace> lastPlace;
    bool stopped = false;

    float radius = 0.5F;
    float height = 2;
    float speed = 3.5F;
    float stoppingDistance = 0;
    float snapDistance = 5;
    ENGINE_FIELDS(NavigationAgent, radius, height, speed, stoppingDistance, snapDistance)
};

}  // namespace engine
