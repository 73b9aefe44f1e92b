#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What a virtual camera wants the real one to show.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A point of view that a `CameraBrain` can show. The enabled one with the highest priority is live; among equals, the
/// one enabled last. Without a target to follow or to look at, it keeps its node's position or rotation.
class VirtualCamera final : public Component {
public:
    /// Null when none is enabled.
    static VirtualCamera* Foremost();

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    Node* Follow() const { return follow.Get(); }
    void SetFollow(Node* target);
    Node* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Node* target) { lookAt = target; }
    /// Both offsets are in world units along the world's axes, however the target turns or grows.
    Vec3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vec3 offset) { followOffset = offset; }
    Vec3 LookAtOffset() const { return lookAtOffset; }
    void SetLookAtOffset(Vec3 offset) { lookAtOffset = offset; }

    /// For the next `seconds` the camera eases in and out from where it trails now to its follow target, wherever that
    /// goes, in place of its damping: a target put somewhere else at once is then seen to have gone there.
    void Glide(float seconds);

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    /// Moves the node after its targets, and gives what it then sees.
    CameraShot Track(float seconds);
    void ForgetLag();
    Vec3 Trail(Vec3 target, float seconds);

    struct Gliding {
        Vec3 from;
        float seconds = 0;
        float elapsed = 0;
    };

    /// The point that trails the follow target; nothing when it is to start on the target.
    std::optional<Vec3> followed;
    std::optional<Gliding> gliding;

    int priority = 10;
    float fieldOfView = 60;
    Handle<Node> follow;
    Handle<Node> lookAt;
    Vec3 followOffset{0, 0, -10};
    Vec3 lookAtOffset;
    /// The seconds that it takes to make up nearly all of a lag behind the follow target.
    float damping = 0;
    ENGINE_FIELDS(VirtualCamera, priority, fieldOfView, follow, lookAt, followOffset, lookAtOffset, damping)
};

}  // namespace engine
