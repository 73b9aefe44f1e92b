/*
 * Queues requests to load, add or unload scenes and carries out one for each call of CarryOutLoad,
 * so no scene changes in the middle of the caller's work. Names are checked when a load is
 * requested, which lets the queued functions use the template without asking again. The single
 * State holds the queue, the names and the events.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/additive_scenes.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

struct Request {
    void (*carryOut)(const std::string& name);
    std::string name;
};

struct AddedScene {
    std::string name;
    std::vector<Handle<Node>> roots;
};

struct State {
    std::string current;
    std::vector<AddedScene> added;
    std::deque<Request> requests;
    Event<const std::string&> unloaded;
    Event<const std::string&> loaded;
    Event<const Node&> preparing;
};

void ReplaceScene(const std::string& name) {
    State& state = Static<State>();
    World& world = Static<World>();
    // With no scene loaded yet nothing is destroyed, so objects made before the first scene
    // outlive its loading.
    if (!state.current.empty() || !state.added.empty()) world.DestroySceneObjects();
    for (const AddedScene& added : std::exchange(state.added, {})) state.unloaded.RaiseGuarded(added.name);
    if (!state.current.empty()) state.unloaded.RaiseGuarded(state.current);
    // Handlers of Unloaded still see the old name in Current(); those of Preparing and Loaded see
    // the new one.
    state.current = name;

    const Node& scene = *Content::FindScene(name);
    state.preparing.RaiseGuarded(scene);
    world.SpawnScene(scene);
    state.loaded.RaiseGuarded(name);
}

void AddScene(const std::string& name) {
    State& state = Static<State>();
    const std::vector<Node*> made = Static<World>().SpawnScene(*Content::FindScene(name));
    // Roots are held by handle because they may be destroyed one by one before their scene is
    // unloaded.
    state.added.push_back({name, {made.begin(), made.end()}});
    state.loaded.RaiseGuarded(name);
}

void UnloadScene(const std::string& name) {
    State& state = Static<State>();
    std::vector<Handle<Node>> doomed;
    // An added scene is preferred to the current one of the same name. If a scene was added twice,
    // each unloading takes the earliest copy left.
    if (const auto added = std::ranges::find(state.added, name, &AddedScene::name); added != state.added.end()) {
        doomed = std::move(added->roots);
        state.added.erase(added);
    } else if (name == state.current) {
        // The current scene has no list of its own: it is every root that no added scene claims,
        // objects spawned later included. Kept ones are spared by DestroyUnlessKept.
        doomed.assign(Roots().begin(), Roots().end());
        for (const AddedScene& other : state.added) {
            for (const Handle<Node>& root : other.roots) std::erase(doomed, root);
        }
        state.current.clear();
    } else {
        return;
    }
    Static<World>().DestroyUnlessKept(doomed);
    state.unloaded.RaiseGuarded(name);
}

bool RequestLoad(Request request) {
    if (!Content::FindScene(request.name)) {
        Log::Error("There is no scene \"{}\"", request.name);
        return false;
    }
    Static<State>().requests.push_back(std::move(request));
    return true;
}

}  // namespace

bool Load(std::string_view name) {
    return RequestLoad({&ReplaceScene, std::string(name)});
}

bool Add(std::string_view name) {
    return RequestLoad({&AddScene, std::string(name)});
}

void Unload(std::string_view name) {
    // The name is not checked here. One that matches no loaded scene by its turn is passed over
    // without an event.
    Static<State>().requests.push_back({&UnloadScene, std::string(name)});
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
    std::deque<Request>& requests = Static<State>().requests;
    if (requests.empty()) return;
    // Taken off the queue before it runs, so requests made by callbacks wait for a later call, and
    // IsLoading() is already false during the last one.
    const Request request = std::move(requests.front());
    requests.pop_front();
    request.carryOut(request.name);
}

}  // namespace engine::Scenes
