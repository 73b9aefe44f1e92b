#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"

/// Routines that wait and then make one call: `StartRoutine(FramedMethod({this, &Door::Open}))`.
namespace CorvelUtils::Utilities {

/// At the end of this frame.
engine::Routine FramedMethod(engine::Action method);
/// At the `frameSkip`th frame end, and no sooner than the first.
engine::Routine N_FramedMethod(int frameSkip, engine::Action method);
/// After scaled seconds.
engine::Routine SecondsMethod(float seconds, engine::Action method);

template <class T>
engine::Routine SecondsMethod(float seconds, T value, std::type_identity_t<engine::Delegate<void(T)>> method) {
    co_await engine::Seconds(seconds);
    method(std::move(value));
}

}  // namespace CorvelUtils::Utilities
