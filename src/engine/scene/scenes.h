#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The one current scene, and searches through it and the kept objects.
namespace engine::Scenes {

/// Replaces the current scene at the start of the next frame; requests take their turns, one to a frame.
/// Order: old objects go; `Unloaded`; new objects are created; `Loaded`; their starts; their updates.
/// False, with an error logged, for an unknown scene.
bool Load(std::string_view name);
bool IsLoading();
/// Empty before the first scene.
const std::string& Current();

/// Both carry the scene's name.
Event<const std::string&>& Unloaded();
Event<const std::string&>& Loaded();
/// Comes between the two, before the new scene's objects are created, with the scene's template.
Event<const Node&>& Preparing();

const std::vector<Node*>& Roots();

/// Every component of a class or interface on an active object, in tree order. Slow: not for every frame.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const Node* root : Roots()) root->CollectComponentsInChildren<T>(found);
    std::erase_if(found, [](T* each) { return !dynamic_cast<Component*>(each)->GetNode().IsActiveInHierarchy(); });
    return found;
}
template <class T>
T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}
/// The first object of that name, active or not.
Node* FindNode(std::string_view name);

/// The application's step at the start of a frame.
void CarryOutLoad();

}  // namespace engine::Scenes
