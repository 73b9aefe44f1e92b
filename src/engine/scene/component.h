#pragma once

#include <array>

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace engine {

/// Base of everything that sits on a node. Override the callbacks that you need (`FixedUpdate`, `Update` and
/// `LateUpdate` among them); a frame visits only those.
/// Do set-up in `OnCreate`, not in the constructor: templates are constructed too, and fields are set afterwards.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    const std::string& Name() const override { return node->Name(); }
    std::string Describe() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    /// Removes this component at the frame's end.
    void Destroy();

    template <class T>
    T* GetComponent() const {
        return node->GetComponent<T>();
    }

    /// Runs the routine's first step now. It ends for good when the node is deactivated or destroyed, but not when
    /// the component is disabled. On an inactive node it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Runs at start-up on the components of templates and scene files, once every field of all content is set; not
    /// on copies. An exception is reported as a fault in this component's file.
    virtual void OnLoaded() const {}
    /// Once, when the node first becomes active, with all fields of the whole new tree set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and never inside the call that activated the component.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to what is destroyed along with this still work.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// Lower goes first, among starts and among each kind of update.
    virtual int ExecutionOrder() const { return 0; }

    /// Asks for `OnPoseStale`, which is how physics learns of moved nodes without polling.
    void WatchPose();
    /// The node's world pose has changed for the first time since it was last read. Only take note here.
    virtual void OnPoseStale() {}

private:
    friend class CallbackList;
    friend class ContentLoader;
    friend class Node;
    friend class RunningRoutine;
    friend class World;

    // Private, because being called is how these three tell that the class has no such update.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    Node* node = nullptr;
    /// Its place in the list of each kind of update, or -1.
    std::array<int, 3> listed{-1, -1, -1};
    int runningRoutines = 0;
    /// One bit for each kind of update that the class turned out not to have.
    std::uint8_t lacks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace engine
