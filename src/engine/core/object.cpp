/*
 * Counts down from -1, so the first number handed out is -2.
 */
#include "engine/core/object.h"

#include "engine/core/statics.h"

namespace engine {
namespace {

struct InstanceIds {
    int last = -1;
};

}  // namespace

int NewInstanceId() {
    return --Static<InstanceIds>().last;
}

}  // namespace engine
