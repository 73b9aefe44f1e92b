/*
 * Answers lookups from one static `ContentStore`, which `Load` fills through a `ContentLoader`
 * that lives only for the call. The loader resolves references through `FindObject` while it is
 * still loading, so both have to work on the same store. An unknown id or name gives an empty
 * result and no error.
 */
#include "engine/content/content.h"

#include "engine/content/content_loader.h"
#include "engine/content/content_store.h"
#include "engine/core/statics.h"
#include "engine/scene/node.h"

namespace engine::Content {
namespace {

// A missing key gives a value-initialised result: a null pointer or an empty string.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

void VisitTree(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const Node* child : node.Children()) VisitTree(*child, visit);
}

}  // namespace

void Load(const ContentSource& source) {
    ContentLoader(Static<ContentStore>()).Load(source);
}

Object* FindObject(std::string_view id) {
    return Lookup(Static<ContentStore>().byId, id);
}

std::vector<std::string> Ids(std::string_view prefix) {
    std::vector<std::string> ids;
    for (const auto& [id, object] : Static<ContentStore>().byId) {
        if (id.starts_with(prefix)) ids.push_back(id);
    }
    return ids;
}

const Node* FindScene(std::string_view name) {
    return static_cast<const Node*>(Lookup(Static<ContentStore>().scenes, name));
}

void ForEachNode(const std::function<void(const Node&)>& visit) {
    const ContentStore& store = Static<ContentStore>();
    // `byId` holds assets beside the templates' roots, and the cast passes over them; scenes are
    // kept apart and come after.
    for (const auto& [id, object] : store.byId) {
        if (const auto* node = dynamic_cast<const Node*>(object)) VisitTree(*node, visit);
    }
    for (const auto& [name, scene] : store.scenes) VisitTree(*static_cast<const Node*>(scene), visit);
}

std::string FirstSceneOf(std::string_view edition) {
    return Lookup(Static<ContentStore>().editions, edition);
}

const std::vector<std::string>& LayerNames() {
    return Static<ContentStore>().layers;
}

bool HasProject() {
    return Static<ContentStore>().hasProject;
}

}  // namespace engine::Content
