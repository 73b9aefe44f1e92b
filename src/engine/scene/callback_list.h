#pragma once

#include <vector>

namespace engine {

class Component;

/// The components that get one kind of update, by execution order and then in the order in which they came.
/// It may change while it runs: a removal leaves a hole, and an addition waits for the next run.
class CallbackList {
public:
    CallbackList(int kind, void (Component::*callback)()) : kind(kind), callback(callback) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Removes a component for good, because its class has no such callback.
    void Drop(Component& component);
    void Run();

private:
    struct Entry {
        Component* component;
        int order;
    };

    void Tidy();

    int kind;
    void (Component::*callback)();
    std::vector<Entry> entries;
    bool untidy = false;
};

}  // namespace engine
