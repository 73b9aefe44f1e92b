#include "toolkit/services_storage.h"

#include <unordered_map>
#include <vector>

#include "engine/core/statics.h"

namespace Oxa {

using namespace engine;

struct ServicesStorage::Registry {
    ~Registry() { Clear(); }

    /// The newest goes first: a service may use those that were registered before it.
    void Clear() {
        while (!order.empty()) {
            // Taken out before it ends, because its destructor may come back here.
            const auto newest = typeToReference.extract(order.back());
            order.pop_back();
        }
    }

    std::unordered_map<std::type_index, Reference> typeToReference;
    std::vector<std::type_index> order;
};

void ServicesStorage::Store(std::type_index type, Reference reference) {
    Registry& registry = Static<Registry>();
    Reference& stored = registry.typeToReference[type];
    const bool isSame = stored.IsAlive() && stored.weakReference == reference.weakReference;
    if (isSame) {
        // It keeps its place in the order of teardown, and can only gain an owner.
        if (reference.strongReference) stored = std::move(reference);
        return;
    }
    std::swap(stored, reference);
    std::erase(registry.order, type);
    registry.order.push_back(type);
}

const ServicesStorage::Reference* ServicesStorage::Find(std::type_index type) {
    Registry& registry = Static<Registry>();
    const auto found = registry.typeToReference.find(type);
    if (found == registry.typeToReference.end()) return nullptr;
    if (found->second.IsAlive()) return &found->second;
    registry.typeToReference.erase(found);
    std::erase(registry.order, type);
    return nullptr;
}

void ServicesStorage::Reset() {
    Static<Registry>().Clear();
}

}  // namespace Oxa
