/*
 * Keeps one instance for each singleton class, in a handle that the template half passes in. The
 * first component to register takes the handle, and a later one on another node is destroyed with
 * its node.
 */
#include "toolkit/singleton/singleton_component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Oxa {

using namespace engine;

void SingletonComponentBase::Register(Handle<Component>& instance, std::type_index type) {
    // A second component on the instance's own node is left alone, because destroying that node
    // would take the instance with it.
    if (!instance) {
        instance = this;
        if (UseDontDestroyOnLoad()) GetNode().KeepAcrossScenes();
    } else if (&instance->GetNode() != &GetNode()) {
        Log::Info("Singleton {} already exist. This gameobject {} will destroyed.", FullTypeName(type), Name());
        // Destruction waits for the frame's end; until then the duplicate must not start or update.
        SetEnabled(false);
        GetNode().Destroy();
    }
}

void SingletonComponentBase::Create(Handle<Component>& instance, std::type_index type, Component* (*add)(Node&)) {
    Node* node = Node::Create(ShortTypeName(type));
    // Whether or not the new component has registered itself by now, the handle holds it from here
    // on.
    instance = add(*node);
    Log::Info("Singleton with {} created.", node->Name());
}

}  // namespace Oxa
