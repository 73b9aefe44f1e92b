/*
 * Copies templates into live trees and drives their components through their callbacks. Flags are
 * changed first and callbacks follow: PropagateActive settles a whole tree, then Refresh brings
 * each component in line. New components wait for RunStarts before they join the update lists.
 * Destruction is queued by DestroyLater and done by DestroyPending, which makes the last callbacks
 * before it frees anything. Callbacks may spawn, disable or destroy more, so walks use snapshots
 * and queues are emptied in rounds.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/content/types.h"
#include "engine/core/guard.h"

namespace engine {

World::World()
    : fixedUpdates(0, &Component::FixedUpdate),
      updates(1, &Component::Update),
      lateUpdates(2, &Component::LateUpdate) {}

World::~World() {
    for (const Node* root : roots) delete root;
}

Node* World::CopyTree(const Node& original, Remap& remap) {
    std::unique_ptr<Node> copy(new Node);
    remap.Add(original, *copy);
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active = original.active;
    copy->local = original.local;
    // With the room reserved, push_back cannot throw and lose the component just made.
    copy->components.reserve(original.components.size());
    for (const Component* component : original.components) {
        auto* made = static_cast<Component*>(Types().Of(typeid(*component)).makeObject());
        copy->components.push_back(made);
        made->node = copy.get();
        made->enabled = component->enabled;
        remap.Add(*component, *made);
    }
    copy->children.reserve(original.children.size());
    for (const Node* child : original.children) {
        copy->children.emplace_back(CopyTree(*child, remap))->parent = copy.get();
    }
    return copy.release();
}

void World::CopyFields(const Node& original, Node& copy, const Remap& remap) {
    for (std::size_t i = 0; i < original.components.size(); ++i) {
        const Component* from = original.components[i];
        // The cast to void* gives the address of the complete object, whatever place Component has
        // among its bases.
        Types()
            .Of(typeid(*from))
            .ops.copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(copy.components[i]), remap);
    }
    for (std::size_t i = 0; i < original.children.size(); ++i) {
        CopyFields(*original.children[i], *copy.children[i], remap);
    }
}

Node* World::Copy(const Node& original) {
    Remap remap;
    // Two passes: every node and component must exist and be in the remap before fields are
    // copied, since a field may refer to something later in the tree.
    std::unique_ptr<Node> copy(CopyTree(original, remap));
    remap.Seal();
    CopyFields(original, *copy, remap);
    return copy.release();
}

Node* World::Spawn(const Node& original, const Pose& local, Node* parent) {
    if (parent && parent->isTemplate) throw std::logic_error("An object cannot be put under a template");
    Node* copy = Copy(original);
    copy->local = local;
    copy->parent = parent;
    (parent ? parent->children : roots).push_back(copy);
    // The copy must already hang in its place, because its activity is derived from its parent.
    Refresh(*copy);
    return copy;
}

std::vector<Node*> World::SpawnScene(const Node& scene) {
    const std::unique_ptr<Node> holder(Copy(scene));
    // The children are taken out of the holder, so that only the empty scene node is freed with
    // it.
    const std::vector<Node*> made = std::exchange(holder->children, {});
    for (Node* root : made) {
        root->parent = nullptr;
        root->localChanged = true;
        roots.push_back(root);
        // All roots are in the list and marked active before the first callback, so an OnCreate in
        // the first tree already finds the last one.
        PropagateActive(*root, true);
    }
    VisitComponents(made, [this](Component& component) { Refresh(component); });
    return made;
}

void World::Gather(const Node& node) {
    walk.insert(walk.end(), node.components.begin(), node.components.end());
    for (const Node* child : node.children) Gather(*child);
}

// Visits what the trees hold at the start; components added by a visit are left out. A nested walk
// appends above this one's end, say from 5 if this one fills 0 to 4, and cuts the stack back to 5
// when done. It may reallocate the stack, hence the index.
template <class Visit>
void World::VisitComponents(std::span<Node* const> trees, Visit visit) {
    const std::size_t begin = walk.size();
    for (const Node* tree : trees) Gather(*tree);
    for (std::size_t i = begin, end = walk.size(); i < end; ++i) visit(*walk[i]);
    walk.resize(begin);
}

void World::PropagateActive(Node& node, bool parentActive) {
    const bool active = parentActive && node.active;
    // An unchanged node ends the descent, since everything below it already agrees with it.
    if (std::exchange(node.activeInHierarchy, active) == active) return;
    if (active) {
        node.SkipSmoothing();
    } else {
        // Routines end when their node turns inactive, before OnDisable is called. Disabling only
        // the component leaves them running.
        for (Component* component : node.components) component->StopAllRoutines();
    }
    for (Node* child : node.children) PropagateActive(*child, active);
}

void World::Refresh(Node& node) {
    const bool before = node.activeInHierarchy;
    // The root of a template counts as having an inactive parent, so templates get no callbacks.
    PropagateActive(node, node.parent ? node.parent->activeInHierarchy : !node.isTemplate);
    if (node.activeInHierarchy == before) return;
    VisitComponents(std::array{&node}, [this](Component& component) { Refresh(component); });
}

void World::Refresh(Component& component) {
    // Asked anew after OnCreate, which may itself deactivate the node or destroy the component.
    // OnCreate comes once, and to disabled components too.
    const auto active = [&] { return component.node->activeInHierarchy && !component.destroyed; };
    if (active() && !std::exchange(component.created, true)) Guard(&component, [&] { component.OnCreate(); });

    if (!active() || !component.enabled) return Disable(component);
    // Set before OnEnable, so a refresh from within that callback does not call it again.
    if (std::exchange(component.running, true)) return;
    if (component.started) {
        List(component);
    } else {
        waitingToStart.emplace_back(&component);
    }
    Guard(&component, [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    // Lets only a running component through, so each OnEnable is answered by at most one
    // OnDisable.
    if (!std::exchange(component.running, false)) return;
    for (CallbackList* list : {&fixedUpdates, &updates, &lateUpdates}) list->Remove(component);
    Guard(&component, [&] { component.OnDisable(); });
}

void World::List(Component& component) {
    for (CallbackList* list : {&fixedUpdates, &updates, &lateUpdates}) list->Add(component);
}

void World::RunStarts() {
    const auto order = [](const Handle<Component>& component) { return component->ExecutionOrder(); };
    // A Start may enable further components; they gather in the other list and start in the next
    // round of the same call.
    while (!waitingToStart.empty()) {
        std::swap(starting, waitingToStart);
        std::erase(starting, nullptr);
        // Lower orders go first, and equals keep the order in which they were enabled: 0, -5, 0
        // becomes -5, 0, 0. The check spares a sorted list the sort.
        if (!std::ranges::is_sorted(starting, {}, order)) std::ranges::stable_sort(starting, {}, order);
        for (const Handle<Component>& component : starting) {
            // One disabled since it was queued keeps started false and is queued again when
            // enabled. One queued twice is caught by the flag.
            if (!component->running || std::exchange(component->started, true)) continue;
            // Listed before Start, so that a Start which disables its own component also takes it
            // off the lists.
            List(*component);
            Guard(component.Get(), [&] { component->Start(); });
        }
        starting.clear();
    }
}

void World::NotifyReparented(Node& node) {
    Refresh(node);
    VisitComponents(std::array{&node}, [](Component& component) {
        if (component.created && !component.destroyed) Guard(&component, [&] { component.OnParentChanged(); });
    });
}

template <class... Args>
void World::NotifyAll(void (Component::*callback)(Args...), Args... args) {
    VisitComponents(roots, [&](Component& component) {
        // Only the node's activity counts here: disabled components are told as well.
        if (component.node->activeInHierarchy) Guard(&component, [&] { (component.*callback)(args...); });
    });
}

void World::NotifyFocus(bool focused) {
    NotifyAll(&Component::OnApplicationFocus, focused);
}

void World::NotifyPause(bool paused) {
    NotifyAll(&Component::OnApplicationPause, paused);
}

void World::NotifyQuit() {
    NotifyAll(&Component::OnApplicationQuit);
}

void World::DestroyLater(Node& node) {
    if (node.isTemplate) throw std::logic_error("A template cannot be destroyed");
    doomedNodes.emplace_back(&node);
}

void World::DestroyLater(Component& component) {
    if (component.node->isTemplate) throw std::logic_error("A template cannot be destroyed");
    doomedComponents.emplace_back(&component);
}

bool World::MarkDestroyed(Node& node) {
    bool fresh = !std::exchange(node.destroyed, true);
    // DestroyPending has marked the top nodes already, so components not yet torn down must count
    // as fresh too, or their callbacks would be skipped.
    for (const Component* component : node.components) fresh |= !component->destroyed;
    for (Node* child : node.children) fresh |= MarkDestroyed(*child);
    return fresh;
}

void World::TearDown(Component& component) {
    // Set before the callbacks, which keeps a nested refresh from enabling the component again.
    if (std::exchange(component.destroyed, true)) return;
    Disable(component);
    if (component.created) Guard(&component, [&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

void World::TearDown(std::span<Node* const> trees) {
    // A callback may put something new under a dying node; that goes too, in a further round.
    for (;;) {
        bool fresh = false;
        for (Node* tree : trees) fresh |= MarkDestroyed(*tree);
        if (!fresh) break;
        // The whole tree is disabled before the first OnDestroy.
        VisitComponents(trees, [this](Component& component) { Disable(component); });
        VisitComponents(trees, [this](Component& component) { TearDown(component); });
    }
    // Routines hold a plain pointer to their host, so ended ones are freed before the components.
    routines.Sweep();
    for (Node* tree : trees) std::erase(tree->Siblings(), tree);
    for (const Node* tree : trees) delete tree;
}

void World::DestroyPending() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
            // The handle is empty if the component was freed earlier, for instance through a
            // second request for it.
            if (!component) continue;
            TearDown(*component);
            std::erase(component->node->components, component.Get());
            std::erase(component->node->watchers, component.Get());
            delete component.Get();
        }
        std::vector<Node*> trees;
        for (const Handle<Node>& node : std::exchange(doomedNodes, {})) {
            // The flag drops repeated requests and nodes that have already been marked.
            if (node && !std::exchange(node->destroyed, true)) trees.push_back(node.Get());
        }
        // One that lies under another goes with it.
        std::erase_if(trees, [](const Node* node) {
            while ((node = node->parent) && !node->destroyed) {
            }
            return node != nullptr;
        });
        TearDown(trees);
    }
    routines.Sweep();
}

void World::DestroySceneObjects() {
    // A callback may leave new objects in the dying scene.
    while (std::ranges::any_of(roots, [](const Node* root) { return !root->kept; })) {
        for (Node* root : roots) {
            if (!root->kept) DestroyLater(*root);
        }
        DestroyPending();
    }
}

void World::DestroyUnlessKept(std::span<const Handle<Node>> nodes) {
    for (const Handle<Node>& node : nodes) {
        if (node && !node->Root().kept) DestroyLater(*node);
    }
    DestroyPending();
}

void World::DestroyEverything() {
    DestroySceneObjects();
    while (!roots.empty()) {
        // Repeated because callbacks may leave new objects, or mark some as kept, during the
        // round.
        for (Node* root : roots) root->kept = false;
        DestroySceneObjects();
    }
}

}  // namespace engine
