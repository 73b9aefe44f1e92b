#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/mesh_data.h"

namespace engine {

struct Shape;

/// A model, composed in content from coloured shapes. docs/art.md has the format.
class Mesh final : public Asset {
public:
    Mesh();
    ~Mesh() override;

    const MeshData& Model() const { return model; }
    /// In the order in which a skinned renderer lists its bones.
    const std::vector<std::string>& BoneNames() const { return boneNames; }
    /// The group of all its shapes.
    const Shape& Root() const;

    void ReadContent(const Data& data, Reader& reader);

private:
    struct Source;

    void OnLoaded() override;

    std::unique_ptr<Source> source;
    MeshData model;
    std::vector<std::string> boneNames;
};

}  // namespace engine
