#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefetch.h"
#include "engine/math/math.h"

namespace engine {

class Component;

/// Which pose a node keeps when it gets a new parent.
enum class Keep { World, Local };

/// A scene object: a name, a pose in a tree of poses, and the components that give it behaviour.
/// The engine owns all nodes. Look-ups find inactive ones too, and take a class or an interface.
class Node final : public Object {
public:
    /// A new, empty, active object; without a parent it joins the current scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// Destroys this object and all below it at the frame's end.
    void Destroy();
    /// Makes this a root that survives scene changes, with its children, until it gets a parent again.
    void KeepAcrossScenes();
    /// Templates lie outside every scene and get no callbacks.
    bool IsTemplate() const { return isTemplate; }

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Root/Child/This".
    std::string Describe() const override;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// The node's own flag.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    Node* Parent() const { return parent; }
    Node& Root();
    /// Changes with the tree: copy it before re-parenting in a loop.
    const std::vector<Node*>& Children() const { return children; }
    /// Null makes it a root of the current scene. A node that is being destroyed stays where it is.
    void SetParent(Node* newParent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name, or null.
    Node* FindDescendant(std::string_view wanted) const;

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    /// Worked out when read, from the poses above that changed since the last read.
    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(Vec3 point) const { return WorldPose().TransformPoint(point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return WorldPose().InverseTransformPoint(point); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = kUp);
    /// Asks for the memory that reading the world pose looks at, for a pass over many nodes, a few places ahead.
    void Prefetch() const {
        const auto* start = reinterpret_cast<const char*>(this);
        engine::Prefetch(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&local + 1) - start));
    }

    /// The world pose smoothed between fixed steps. For drawing only: game code never reads it.
    const Pose& DrawnPose() const;
    Mat4 DrawnMatrix() const { return DrawnPose().Matrix(); }
    /// For a node that is placed over another every frame: it is then drawn with that node's smoothing.
    void SetDrawnWith(Handle<Node> leader);
    /// For a jump: what this fixed step does to the node's pose is drawn at once.
    void SkipSmoothing();

    const std::vector<Component*>& Components() const { return components; }
    /// On an active node the component is created and enabled inside this call.
    template <class T>
    T* AddComponent() {
        T* component = new T();
        Attach(std::unique_ptr<Component>(component));
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    /// This node first, then depth first.
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetComponentInChildren<T>();
        return found;
    }
    /// This node first, then upwards.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }
    /// These two append to a vector of pointers or of handles.
    template <class T, class List>
    void CollectComponents(List& found) const {
        for (Component* component : components) {
            if (T* each = dynamic_cast<T*>(component)) found.push_back(each);
        }
    }
    template <class T, class List>
    void CollectComponentsInChildren(List& found) const {
        CollectComponents<T>(found);
        for (const Node* child : children) child->CollectComponentsInChildren<T>(found);
    }

    /// Frees the components and the children. Game code calls `Destroy`.
    ~Node() override;

private:
    friend class Component;
    friend class ContentLoader;
    friend class World;

    Node() = default;

    void Attach(std::unique_ptr<Component> component);
    std::vector<Node*>& Siblings() const;
    Pose& EditPose();
    /// Tells the watchers of this node and of those below it that their world poses may have changed.
    void TellWatchers() {
        if (poseWatched || watchedUnder) TellAllWatchers();
    }
    void TellAllWatchers();
    /// Notes above this node, up to the root, that it or some node below it has watchers.
    void MarkWatchedAbove();

    // Laid out by use: a frame touches every moving node, and at a few thousand objects what it costs is the cache
    // lines it reads. With the object's own 20 bytes, the first 128 hold all that a read of the world pose looks at,
    // and all that working it out again needs. The node is not aligned to a line: aligned allocations scatter nodes
    // away from their components, which costs more than it saves.
    mutable bool localChanged = true;
    /// Its watchers have heard of a move and not yet read the world pose.
    mutable bool watchersTold = false;
    /// Some of its components watch its pose; `watchers` are those.
    bool poseWatched = false;
    /// Some node below it is, or once was, watched.
    bool watchedUnder = false;
    mutable Pose world;

    Node* parent = nullptr;
    /// A new number each time `world` changes, and the parent's number when it was worked out.
    mutable std::uint64_t worldVersion = 0;
    mutable std::uint64_t parentVersionSeen = 0;
    Pose local;

    // Then what a move writes, and what telling the watchers reads.
    std::int64_t movedInStep = -1;
    std::int64_t jumpedInStep = -1;
    /// The local pose before the fixed step `movedInStep` changed it.
    Pose beforeStep;
    std::vector<Component*> watchers;
    /// Both owned.
    std::vector<Node*> children;

    int layer = 0;
    bool activeInHierarchy = false;
    bool destroyed = false;
    bool active = true;
    bool isTemplate = false;
    bool kept = false;
    Handle<Node> drawnWith;
    mutable std::int64_t drawnAt = -1;

    mutable Pose drawn;
    std::vector<Component*> components;

    std::string name;
    std::string tag;
};

/// Copies a template or a live object with all below it. An active copy is created and enabled inside the call.
/// Without a position the copy keeps the original's local pose.
Node* Instantiate(const Node& original, Node* parent = nullptr);
Node* Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);

/// The component of `copy` that matches `original`.
Component* Counterpart(const Component& original, const Node& copy);

/// The same through one of the root's components; gives that component of the copy.
template <std::derived_from<Component> T, class... Placement>
T* Instantiate(const T& original, Placement... placement) {
    return static_cast<T*>(Counterpart(original, *Instantiate(original.GetNode(), placement...)));
}

}  // namespace engine
