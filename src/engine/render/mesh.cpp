/*
 * Reads a mesh's bones and shapes from content into a source held behind a pointer, and once
 * loaded builds from it the model to draw and the list of bone names.
 */
#include "engine/render/mesh.h"

#include "engine/render/shapes/mesh_builder.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/skeleton.h"

namespace engine {

struct Mesh::Source {
    Shape root;
    std::vector<Bone> bones;
};

Mesh::Mesh() : source(std::make_unique<Source>()) {}

Mesh::~Mesh() = default;

const Shape& Mesh::Root() const {
    return source->root;
}

void Mesh::ReadContent(const Data& data, Reader& reader) {
    if (const Data* bones = data.Find("bones")) ReadValue(source->bones, *bones, reader);
    // The bones are taken out, so that what remains describes the root shape alone.
    ReadValue(source->root, data.Without("bones"), reader);
}

void Mesh::OnLoaded() {
    const Skeleton skeleton(source->bones);
    model = BuildMesh(source->root, skeleton);
    for (const Skeleton::Joint& joint : skeleton.Joints()) boneNames.push_back(joint.name);
}

}  // namespace engine
