#pragma once

#include "toolkit/pool/poolable_component.h"
#include "toolkit/state_machine/state_machine_component.h"

namespace Oxa {

/// Base of a pooled object that is the owner of a state machine; its pool is `ItemsPool<TOwner>`.
template <class TOwner, class TContext>
class StateMachinePoolable : public StateMachineComponent<TOwner, TContext, PoolableComponent<TOwner>> {};

}  // namespace Oxa
