#pragma once

#include <vector>

#include "engine/scene/callback_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

/// Owns the live nodes and takes their components through creation, enabling, starting and destruction.
/// Memory is freed only between callbacks, so a plain pointer is safe through any one of them.
/// This is the engine's inside: game code works through `Node`, `Component` and `Scenes`.
class World {
public:
    World();
    ~World();

    Node* Spawn(const Node& original, const Pose& local, Node* parent);
    /// Copies the children of a scene's template as roots; references between them follow. Gives those roots.
    std::vector<Node*> SpawnScene(const Node& scene);

    /// Makes the callbacks that bring a tree, or one component, in line with its flags.
    void Refresh(Node& node);
    void Refresh(Component& component);
    void NotifyReparented(Node& node);
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void RunStarts();

    void DestroyLater(Node& node);
    void DestroyLater(Component& component);
    void DestroyPending();
    void DestroySceneObjects();
    void DestroyUnlessKept(std::span<const Handle<Node>> nodes);
    /// Scene objects first, then kept ones.
    void DestroyEverything();

    /// Of the scene and kept alike; owned.
    std::vector<Node*> roots;
    CallbackList fixedUpdates;
    CallbackList updates;
    CallbackList lateUpdates;
    RoutineScheduler routines;

private:
    static Node* CopyTree(const Node& original, Remap& remap);
    static void CopyFields(const Node& original, Node& copy, const Remap& remap);
    static Node* Copy(const Node& original);

    template <class Visit>
    void VisitComponents(std::span<Node* const> trees, Visit visit);
    template <class... Args>
    void NotifyAll(void (Component::*callback)(Args...), Args... args);
    void Gather(const Node& node);
    void PropagateActive(Node& node, bool parentActive);
    void Disable(Component& component);
    void List(Component& component);
    void TearDown(std::span<Node* const> trees);
    void TearDown(Component& component);
    static bool MarkDestroyed(Node& node);

    /// Snapshots for walks that call out. Walks nest, so each uses the top of this stack.
    std::vector<Component*> walk;
    std::vector<Handle<Component>> waitingToStart;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
};

}  // namespace engine
