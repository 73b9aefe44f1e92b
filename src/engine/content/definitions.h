#pragma once

#include <map>
#include <optional>

#include "engine/content/types.h"

namespace engine {

/// A node as written, with its bases and nested templates merged in.
struct NodeDefinition {
    struct ComponentDefinition {
        const TypeInfo* type;
        Data fields;
    };

    std::string name;
    /// Pose, tag, layer and active flag.
    Data properties;
    std::vector<ComponentDefinition> components;
    std::vector<NodeDefinition> children;
};

/// The content files as written, by id. It works out what `base`, `with` and `remove` come to.
class Definitions {
public:
    enum class Kind { Asset, Template, Scene };

    /// A file with `entries` adds each of them, under the file's id as its folder.
    void Add(const std::string& id, const Data& data);
    std::vector<std::string> Ids() const;
    Kind KindOf(const std::string& id);

    /// The definition with those of its bases under it, for an asset; as written otherwise.
    const Data& DataOf(const std::string& id);
    Data WithAssetBase(const Data& data);
    /// For a scene, its objects are the children.
    const NodeDefinition& NodeOf(const std::string& id);

private:
    struct Entry {
        Data data;
        Kind kind = Kind::Template;
        NodeDefinition node;
        /// The longest chain of bases that it stands on, itself included.
        int depth = 1;
        enum class State { Written, Expanding, Expanded } state = State::Written;
    };

    Entry& Expanded(const std::string& id, const Data& where);
    Entry& BaseNamed(const Data& name, Kind kind);
    NodeDefinition ExpandNode(const Data& data);
    void Apply(const Data& data, NodeDefinition& node);
    void AddChildren(const Data& list, NodeDefinition& node);

    std::map<std::string, Entry> entries;
    /// How many definitions are being worked out, one inside another, and the longest chain of bases met inside the
    /// one being worked out.
    int expanding = 0;
    int* deepestInside = nullptr;
};

/// An id may be written with a slash in front.
std::string IdFrom(const Data& reference);
/// The piece after the last slash.
std::string NameInId(const std::string& id);

}  // namespace engine
