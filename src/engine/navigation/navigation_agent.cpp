#include "engine/navigation/navigation_agent.h"

#include "engine/core/statics.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

void NavigationAgent::Move(Vec3 offset) {
    std::optional<MeshPlace> place = CurrentPlace();
    if (!place || !IsFinite(offset)) return;

    // Strides shorter than the agent's radius cannot cross an obstacle, however thin.
    constexpr int kMostStrides = 1000;
    const float longestStride = std::max(radius, 0.02F) / 2;
    const Vec3 way = ClampLength(Flat(offset), longestStride * kMostStrides);
    const int strides = std::max(1, CeilToInt(Length(way) / longestStride));
    const NavigationMesh& mesh = *Static<NavigationWorld>().Mesh();
    for (int i = 0; i < strides; ++i) place = Stride(mesh, *place, way / static_cast<float>(strides));
    PutAt(*place);
}

bool NavigationAgent::Warp(Vec3 point) {
    const NavigationMesh* mesh = Static<NavigationWorld>().Mesh();
    if (!mesh || !IsActiveAndEnabled()) {
        GetNode().SetPosition(point);
    } else if (const auto place = mesh->Nearest(point, snapDistance)) {
        PutAt(*place);
    } else {
        return false;
    }
    GetNode().SkipSmoothing();
    return true;
}

bool NavigationAgent::IsOnMesh() const {
    return CurrentPlace().has_value();
}

void NavigationAgent::OnEnable() {
    lastPlace.reset();
    if (const auto place = CurrentPlace()) PutAt(*place);
}

std::optional<MeshPlace> NavigationAgent::CurrentPlace() const {
    const NavigationMesh* mesh = Static<NavigationWorld>().Mesh();
    if (!mesh || !IsActiveAndEnabled()) return std::nullopt;
    const Vec3 position = GetNode().Position();
    if (lastPlace && SquaredLength(position - lastPlace->point) < 1e-6F) return lastPlace;
    return mesh->Nearest(position, snapDistance);
}

MeshPlace NavigationAgent::Stride(const NavigationMesh& mesh, const MeshPlace& from, Vec3 offset) const {
    // Less than this share of the way made good counts as held.
    constexpr float kHeld = 0.01F;
    const Vec3 wanted = Normalized(Flat(offset));
    const auto progress = [&](const MeshPlace& place) { return Dot(Flat(place.point - from.point), wanted); };
    const MeshPlace straight = Slide(mesh, from, offset);
    if (progress(straight) > kHeld * Length(Flat(offset))) return straight;

    // A small step in a wall holds what presses into it: where an obstacle stands a little proud of the mesh's edge,
    // or where the mesh's outline notches a corner. A stride turned towards the wall's side gets round it, as a ball
    // would. Which way gets round is judged over one and a half radii, so that a body that overhangs a wall's end
    // goes round it, sliding sideways first where a stride is too short to clear the step. Nothing is made good
    // against a flat wall met square on, nor in a corner.
    const float reach = std::max(Length(Flat(offset)), 1.5F * radius);
    for (const float turn : {20.0F, 40.0F, 60.0F}) {
        float bestProgress = kHeld * reach;
        std::optional<Vec3> best;
        for (const float side : {-1.0F, 1.0F}) {
            const Vec3 turned = AngleAxis(side * turn, kUp) * wanted;
            const float made = progress(Slide(mesh, from, turned * reach));
            if (made > bestProgress) {
                bestProgress = made;
                best = turned;
            }
        }
        if (best) return Slide(mesh, from, *best * Length(Flat(offset)));
    }
    return straight;
}

MeshPlace NavigationAgent::Slide(const NavigationMesh& mesh, const MeshPlace& from, Vec3 offset) const {
    const MeshPlace to = mesh.Slide(from, ClearOfObstacles(from.point + offset));

    // Where a wall meets an obstacle, sliding along the one could lead into the other.
    const auto depth = [this](Vec3 point) { return Distance(point, ClearOfObstacles(point)); };
    const float intrusion = depth(to.point);
    return intrusion > 0.01F && intrusion > depth(from.point) ? from : to;
}

Vec3 NavigationAgent::ClearOfObstacles(Vec3 point) const {
    for (const NavigationObstacle* obstacle : Static<NavigationWorld>().obstacles) {
        if (!obstacle->GetNode().IsUnder(GetNode())) point = obstacle->PushOut(point, radius, height);
    }
    return point;
}

void NavigationAgent::PutAt(const MeshPlace& place) {
    lastPlace = place;
    GetNode().SetPosition(place.point);
}

}  // namespace engine
