/*
 * Finds the object that a reference leads to, seen from the node it starts at. The text splits at
 * the colon into a path and a component type, as in `Lamp/Bulb:Light`; the path is followed first,
 * then the object is picked on the node it reaches.
 */
#include "engine/content/references.h"

#include "engine/content/types.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// With no type, the node itself comes before its components if it fits. A named type rules out the
// node and asks for exactly that class, not one derived from it.
Object* TryPick(const Data& reference, Node& node, std::string_view type, Reader::Wanted wanted) {
    if (type.empty() && wanted.accepts(node)) return &node;
    const TypeInfo* only = type.empty() ? nullptr : &Types().Named(type, TypeInfo::Kind::Component, reference);
    for (Component* component : node.Components()) {
        if ((!only || only->type == typeid(*component)) && wanted.accepts(*component)) return component;
    }
    return nullptr;
}

/// Searching outwards keeps the references of a nested template inside its own copy.
Node* FindNearest(Node& from, std::string_view name) {
    for (Node* scope = &from; scope; scope = scope->Parent()) {
        // Descendants are tried before the scope itself, so a child wins over a parent of the same
        // name.
        if (Node* found = scope->FindDescendant(name)) return found;
        if (scope->Name() == name) return scope;
    }
    return nullptr;
}

// Only a name in the first step searches outwards; later ones look below the node reached. So
// `./Lamp` finds no `Lamp` outside `from`, and `..` at the root gives null.
Node* FollowPath(Node& from, std::string_view path) {
    Node* node = &from;
    bool first = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            node = node->Parent();
        } else if (step != ".") {
            node = first ? FindNearest(*node, step) : node->FindDescendant(step);
        }
        if (!node) return nullptr;
        first = false;
    }
    return node;
}

}  // namespace

Object& PickWanted(const Data& reference, Node& node, std::string_view type, Reader::Wanted wanted) {
    Object* found = TryPick(reference, node, type, wanted);
    if (!found) {
        reference.Fail("\"" + node.Describe() + "\" has no " +
                       (type.empty() ? ShortTypeName(wanted.type) : std::string(type)));
    }
    return *found;
}

Object& FollowReference(const Data& reference, Node& from, Reader::Wanted wanted) {
    const std::vector<std::string_view> pieces = Split(reference.Text(), ':');
    const std::string_view type = pieces.size() > 1 ? pieces[1] : "";
    if (pieces[0] == "^") {
        // The climb starts at `from` itself and passes over nodes without a fit, so the nearest
        // match wins.
        for (Node* node = &from; node; node = node->Parent()) {
            if (Object* found = TryPick(reference, *node, type, wanted)) return *found;
        }
        reference.Fail("there is no " + ShortTypeName(wanted.type) + " on or above \"" + from.Describe() + "\"");
    }
    Node* node = FollowPath(from, pieces[0]);
    if (!node) {
        reference.Fail("no object \"" + reference.Text() + "\" is in reach of \"" + from.Describe() +
                       "\" (the id of an asset or template starts with a slash)");
    }
    return PickWanted(reference, *node, type, wanted);
}

}  // namespace engine
