#include "engine/core/handle.h"

#include <vector>

namespace engine {
namespace {

// Slot 0 is never handed out and never matches, which makes the empty handle an ordinary dead one.
constexpr std::uint32_t kEmptySlot = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kEmptySlot};
    std::vector<std::uint32_t> free;
};

// Outlives every application, so that a handle from one run can never match an object of the next.
Slots& GetSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

constinit const std::uint32_t* Identity::generations = &kEmptySlot;

Tracked::Tracked() {
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Identity::generations = slots.generations.data();
    }
    identity.index = slots.free.back();
    identity.generation = slots.generations[identity.index];
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!identity.IsAlive()) return;
    Slots& slots = GetSlots();
    const bool wornOut = ++slots.generations[identity.index] == UINT32_MAX;
    if (!wornOut) slots.free.push_back(identity.index);
}

void ThrowMissingReference(bool wasSet) {
    throw MissingReference(wasSet ? "The referenced object has been destroyed" : "A reference is not set");
}

}  // namespace engine
