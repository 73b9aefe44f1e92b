#pragma once

#include "engine/render/mesh_data.h"

namespace engine {

struct Shape;
class Skeleton;

/// Turns a tree of shapes into triangles. Throws `ContentError` for a faulty one.
MeshData BuildMesh(const Shape& root, const Skeleton& skeleton);

}  // namespace engine
