#include "engine/core/statics.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void detail::AtRunEnd(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void DestroyStatics() {
    // A destructor may bring another static back; that one is then the newest, and goes next.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace engine
