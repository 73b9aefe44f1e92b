/*
 * Keeps the tree of nodes and works out their poses lazily. Setters change only the local pose,
 * through `EditPose`, which marks it changed and tells watchers here and below. `WorldPose` then
 * recomputes on the next read, comparing version numbers up the parent chain. `DrawnPose` is a
 * separate cache that blends the last fixed step for drawing. Creation, destruction and activation
 * are handed to the world.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

Node* Node::Create(std::string name, Node* parent) {
    Node blank;
    blank.name = std::move(name);
    // The blank node lives on the stack and serves only as a pattern; the returned node is the
    // copy that the world spawns.
    return Instantiate(blank, parent);
}

Node::~Node() {
    Expire();
    // Children go before components, both from the back. A child is still listed while its
    // destructor runs, but a component is taken out before it is deleted.
    while (!children.empty()) {
        delete children.back();
        children.pop_back();
    }
    while (!components.empty()) {
        const std::unique_ptr<Component> last(components.back());
        components.pop_back();
    }
}

void Node::Destroy() {
    Static<World>().DestroyLater(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    // Set after `SetParent`, which clears the flag when it moves the node.
    kept = true;
}

std::string Node::Describe() const {
    return parent ? parent->Describe() + "/" + name : name;
}

void Node::SetLayer(int value) {
    layer = value;
    // Which is how its colliders learn of it. Not a move: the nodes below keep their layers, and a watcher that
    // has been told of a move still waits for a read of the pose.
    for (Component* watcher : watchers) watcher->OnPoseStale();
}

void Node::SetActive(bool on) {
    active = on;
    Static<World>().Refresh(*this);
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (newParent == parent || destroyed) return;
    if (isTemplate || (newParent && newParent->isTemplate)) throw std::logic_error("A template cannot be re-parented");
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error("An object cannot be put under itself");

    // Read before the parent changes, because the world pose is worked out through it.
    const Pose before = WorldPose();
    std::erase(Siblings(), this);
    parent = newParent;
    kept = false;
    Siblings().push_back(this);
    if (keep == Keep::World) {
        const Pose outer = parent ? parent->WorldPose() : Pose();
        // Solves for the local pose that gives the old world pose under the new parent: world
        // scale 6 under a parent of scale 2 becomes local scale 3.
        local = {outer.InverseTransformPoint(before.position), Inverse(outer.rotation) * before.rotation,
                 SafeDivide(before.scale, outer.scale)};
    }
    // A root checks this flag alone, so without it a node taken from its parent would keep its old
    // cached world pose.
    localChanged = true;
    SkipSmoothing();
    if (poseWatched || watchedUnder) MarkWatchedAbove();
    TellWatchers();
    Static<World>().NotifyReparented(*this);
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : Static<World>().roots;
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. A node
    // not found among its siblings is left alone.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::FindDescendant(std::string_view wanted) const {
    std::vector<Node*> queue = children;
    // Breadth first, so a nearer match wins over a deeper one; the queue grows during the loop,
    // hence the index.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Node* each = queue[i];
        if (each->name == wanted) return queue[i];
        queue.insert(queue.end(), each->children.begin(), each->children.end());
    }
    return nullptr;
}

void Node::SetLocalPose(const Pose& pose) {
    EditPose() = pose;
}

void Node::SetLocalPosition(Vec3 position) {
    if (position != local.position) EditPose().position = position;
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation != local.rotation) EditPose().rotation = glm::normalize(rotation);
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale != local.scale) EditPose().scale = scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

// Watchers are told before the caller writes through the returned reference. One that read the
// world pose at that moment would cache the old pose and clear `localChanged`.
Pose& Node::EditPose() {
    Clock& clock = Static<Clock>();
    ++clock.drawnPoseChanges;
    if (!clock.inFixedStep) {
        movedInStep = -1;  // moved by the frame, so already where it should be drawn
    } else if (movedInStep != clock.fixedSteps && jumpedInStep != clock.fixedSteps) {
        movedInStep = clock.fixedSteps;
        // Only the step's first edit saves the start pose: two moves in step 7, from 0 to 1 and
        // then to 3, still blend from 0.
        beforeStep = local;
    }
    localChanged = true;
    TellWatchers();
    return local;
}

void Node::SetDrawnWith(Handle<Node> leader) {
    ++Static<Clock>().drawnPoseChanges;
    drawnWith = leader;
}

void Node::SkipSmoothing() {
    ++Static<Clock>().drawnPoseChanges;
    movedInStep = -1;
    // Also keeps later edits in this same step from starting a blend again.
    jumpedInStep = Time::FixedStepCount();
}

void Node::TellAllWatchers() {
    if (poseWatched && !std::exchange(watchersTold, true)) {
        for (Component* watcher : watchers) watcher->OnPoseStale();
    }
    // Goes on below even if this node's watchers were already told, since each node has its own
    // flag.
    if (!watchedUnder) return;
    for (Node* child : children) child->TellWatchers();
}

void Node::MarkWatchedAbove() {
    // Stops at the first marked node, because those above it are marked already; `SetParent` keeps
    // that true by marking the new ancestors.
    for (Node* each = parent; each && !each->watchedUnder; each = each->parent) each->watchedUnder = true;
}

const Pose& Node::WorldPose() const {
    static std::uint64_t lastVersion = 0;
    if (parent) {
        // This call brings the parent up to date first, so its version can be compared. Versions
        // come from one counter shared by all nodes, so a former parent's number cannot match a
        // new parent's.
        const Pose& outer = parent->WorldPose();
        if (!localChanged && parentVersionSeen == parent->worldVersion) return world;
        world = outer * local;
        parentVersionSeen = parent->worldVersion;
    } else {
        if (!localChanged) return world;
        world = local;
    }
    localChanged = false;
    // Lets the next move tell the watchers again.
    watchersTold = false;
    worldVersion = ++lastVersion;
    return world;
}

const Pose& Node::DrawnPose() const {
    const Clock& clock = Static<Clock>();
    if (std::exchange(drawnAt, clock.drawnPoseChanges) == clock.drawnPoseChanges) return drawn;

    drawn = local;
    // Blends only what the latest fixed step moved: x going from 0 to 2 is drawn at 0.5 when the
    // fraction is 0.25.
    if (movedInStep == clock.fixedSteps) {
        const float t = Time::FixedStepFraction();
        drawn = {Lerp(beforeStep.position, local.position, t), Lerp(beforeStep.rotation, local.rotation, t),
                 Lerp(beforeStep.scale, local.scale, t)};
    }
    if (parent) drawn = parent->DrawnPose() * drawn;
    // Shifts the node by the leader's smoothing offset: a leader at x 10 drawn at 9.5 puts a node
    // at 12 at 11.5. Rotation and scale stay as they were.
    if (drawnWith) drawn.position = Position() + drawnWith->DrawnPose().position - drawnWith->Position();
    return drawn;
}

void Node::Attach(std::unique_ptr<Component> component) {
    // Set before `Refresh`, which may create and enable the component at once.
    component->node = this;
    components.push_back(component.release());
    Static<World>().Refresh(*components.back());
}

Node* Instantiate(const Node& original, Node* parent) {
    return Static<World>().Spawn(original, original.LocalPose(), parent);
}

Node* Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
    const Pose outer = parent ? parent->WorldPose() : Pose();
    // Position and rotation are given in world space, while the scale stays the original's local
    // one.
    const Pose local{outer.InverseTransformPoint(position), Inverse(outer.rotation) * rotation, original.LocalScale()};
    return Static<World>().Spawn(original, local, parent);
}

Component* Counterpart(const Component& original, const Node& copy) {
    const std::vector<Component*>& siblings = original.GetNode().Components();
    // Matches by index, so both nodes need the same component order; `at` throws if the copy has
    // too few.
    return copy.Components().at(std::ranges::find(siblings, &original) - siblings.begin());
}

}  // namespace engine
