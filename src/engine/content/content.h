#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Asset;
class Node;

/// Where the content comes from.
struct ContentSource {
    /// May be empty.
    std::filesystem::path folder;
    /// Further YAML files, by path; a test writes its scene here.
    std::map<std::string, std::string> texts;
};

/// Everything loaded at start-up. An id is a file's path in the content folder, without the extension.
namespace Content {

/// Reads and checks all of it. Throws `ContentError`.
void Load(const ContentSource& source);

/// The asset or the template's root with this id, or null.
Object* FindObject(std::string_view id);
/// The same as an asset of class `T`, or as a `Node`.
template <class T>
T* Find(std::string_view id) {
    return dynamic_cast<T*>(FindObject(id));
}
/// The ids of all assets and templates that start with `prefix`, sorted.
std::vector<std::string> Ids(std::string_view prefix = {});
/// A scene's objects, as the children of one template; null for an unknown name.
const Node* FindScene(std::string_view name);
/// Calls `visit` with each object of every template and scene.
void ForEachNode(const std::function<void(const Node&)>& visit);
/// The first scene of an edition, as project.yaml gives it; empty for an unknown one.
std::string FirstSceneOf(std::string_view edition);
/// The layers' names, by number, as project.yaml gives them. Layer 0 is "Default".
const std::vector<std::string>& LayerNames();
/// Whether the content has a `project.yaml`, which names the layers and the first scenes.
bool HasProject();

}  // namespace Content
}  // namespace engine
