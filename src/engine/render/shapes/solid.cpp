/*
 * Builds and measures polygons that refer to shared points by index. Points are added first, and
 * the indices that AddPoint returns become the corners of faces.
 */
#include "engine/render/shapes/solid.h"

#include <algorithm>
#include <limits>

namespace engine {

int Solid::AddPoint(Vec3 position, float along) {
    points.push_back({position, along});
    return static_cast<int>(points.size()) - 1;
}

void Solid::AddFace(std::vector<int> corners, int row, int column) {
    // Only neighbouring repeats merge, with the last and first corner treated as neighbours: {4,
    // 4, 7, 9} and {4, 7, 9, 4} both become {4, 7, 9}.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (corners.size() >= 3) faces.push_back({std::move(corners), row, column});
}

Vec3 Solid::AreaNormal(const Face& face) const {
    const Vec3 first = points[face.corners[0]].position;
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.corners.size(); ++i) {
        sum += glm::cross(points[face.corners[i - 1]].position - first, points[face.corners[i]].position - first);
    }
    return sum;
}

Vec3 Solid::Centre(const Face& face) const {
    Vec3 sum(0);
    for (int corner : face.corners) sum += points[corner].position;
    return sum / static_cast<float>(face.corners.size());
}

Vec3 Solid::Min() const {
    // Without points the result stays at the largest float, and Max at the lowest.
    Vec3 min(std::numeric_limits<float>::max());
    for (const Point& point : points) min = glm::min(min, point.position);
    return min;
}

Vec3 Solid::Max() const {
    Vec3 max(std::numeric_limits<float>::lowest());
    for (const Point& point : points) max = glm::max(max, point.position);
    return max;
}

void Solid::Scale(Vec3 factor) {
    for (Point& point : points) point.position *= factor;
}

void Solid::FaceOutwards() {
    float volume = 0;
    // For a closed solid with flat faces this sums to six times its signed volume: 6 for a unit
    // cube wound outwards, -6 when wound inwards.
    for (const Face& face : faces) volume += glm::dot(Centre(face), AreaNormal(face));
    if (volume >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

}  // namespace engine
