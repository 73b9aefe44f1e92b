#pragma once

#include <string_view>

#include "engine/core/text.h"
#include "engine/scene/component.h"

/// Searches of a subtree for components of a class or an interface: the root first, then depth first, inactive objects
/// too. A list is a vector of pointers or of handles.
namespace Oxa::ObjectsUtils {
namespace detail {

template <class T, class List, class Filter>
void Collect(const engine::Node& root, List& list, const Filter& filter, bool includeSelf = true) {
    if (T* found = includeSelf && filter(root) ? root.GetComponent<T>() : nullptr) list.push_back(found);
    for (const engine::Node* child : root.Children()) Collect<T>(*child, list, filter);
}

inline auto Any() {
    return [](const engine::Node&) { return true; };
}
inline auto NameContains(std::string_view name) {
    return [name](const engine::Node& node) { return node.Name().find(name) != std::string::npos; };
}
inline auto Tagged(std::string_view tag) {
    return [tag](const engine::Node& node) { return node.Tag() == tag; };
}

}  // namespace detail

/// These six take the first `T` of each object.
template <class T, class List>
void CollectObjects(const engine::Node& root, List& list) {
    detail::Collect<T>(root, list, detail::Any());
}
template <class T, class List>
void ClearAndCollectObjects(const engine::Node& root, List& list, bool includeSelf = true) {
    list.clear();
    detail::Collect<T>(root, list, detail::Any(), includeSelf);
}
template <class T, class List>
void CollectObjectsWithName(const engine::Node& root, List& list, std::string_view name) {
    detail::Collect<T>(root, list, detail::NameContains(name));
}
template <class T, class List>
void ClearAndCollectObjectsWithName(const engine::Node& root, List& list, std::string_view name,
                                    bool includeSelf = true) {
    list.clear();
    detail::Collect<T>(root, list, detail::NameContains(name), includeSelf);
}
template <class T, class List>
void CollectObjectsWithTag(const engine::Node& root, List& list, std::string_view tag) {
    detail::Collect<T>(root, list, detail::Tagged(tag));
}
template <class T, class List>
void ClearAndCollectObjectsWithTag(const engine::Node& root, List& list, std::string_view tag,
                                   bool includeSelf = true) {
    list.clear();
    detail::Collect<T>(root, list, detail::Tagged(tag), includeSelf);
}

/// These two take every `T` of each object.
template <class T, class List>
void CollectMultObjects(const engine::Node& root, List& list) {
    root.CollectComponentsInChildren<T>(list);
}
template <class T, class List>
void ClearAndCollectMultObjects(const engine::Node& root, List& list) {
    list.clear();
    CollectMultObjects<T>(root, list);
}

/// The nearest `T` on the way up, or null.
template <class T>
T* GetFirstParentByType(const engine::Node& transform, bool includeSelf) {
    const engine::Node* start = includeSelf ? &transform : transform.Parent();
    return start ? start->GetComponentInParent<T>() : nullptr;
}

/// The first `T` on an object whose lower-cased name contains `name`, and whose tag is `tag` unless that is empty.
template <class T>
T* GetObject(const engine::Node& root, std::string_view name, std::string_view tag) {
    const bool matches =
        engine::ToLower(root.Name()).find(name) != std::string::npos && (tag.empty() || root.Tag() == tag);
    if (T* own = matches ? root.GetComponent<T>() : nullptr) return own;
    for (const engine::Node* child : root.Children()) {
        if (T* found = GetObject<T>(*child, name, tag)) return found;
    }
    return nullptr;
}

}  // namespace Oxa::ObjectsUtils
