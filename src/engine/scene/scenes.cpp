#include "engine/scene/scenes.h"

#include <deque>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

struct State {
    std::string current;
    std::deque<std::string> requests;
    Event<const std::string&> unloaded;
    Event<const std::string&> loaded;
    Event<const Node&> preparing;
};

}  // namespace

bool Load(std::string_view name) {
    if (!Content::FindScene(name)) {
        Log::Error("There is no scene \"{}\"", name);
        return false;
    }
    Static<State>().requests.emplace_back(name);
    return true;
}

bool IsLoading() {
    return !Static<State>().requests.empty();
}

const std::string& Current() {
    return Static<State>().current;
}

Event<const std::string&>& Unloaded() {
    return Static<State>().unloaded;
}

Event<const std::string&>& Loaded() {
    return Static<State>().loaded;
}

Event<const Node&>& Preparing() {
    return Static<State>().preparing;
}

const std::vector<Node*>& Roots() {
    return Static<World>().roots;
}

Node* FindNode(std::string_view name) {
    for (Node* root : Roots()) {
        if (Node* found = root->Name() == name ? root : root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void CarryOutLoad() {
    State& state = Static<State>();
    if (state.requests.empty()) return;
    World& world = Static<World>();
    if (!state.current.empty()) {
        world.DestroySceneObjects();
        state.unloaded.RaiseGuarded(state.current);
    }
    state.current = std::move(state.requests.front());
    state.requests.pop_front();

    const Node& scene = *Content::FindScene(state.current);
    state.preparing.RaiseGuarded(scene);
    world.SpawnScene(scene);
    state.loaded.RaiseGuarded(state.current);
}

}  // namespace engine::Scenes
