#pragma once

#include "engine/scene/routine.h"

/// Waits for routines: `co_await Yielders::Get(2)`. They are plain values, so all may share them and none allocates.
namespace Oxa::Yielders {

inline constexpr engine::Wait EndOfFrame{engine::Wait::Kind::EndOfFrame};
inline constexpr engine::Wait FixedStep{engine::Wait::Kind::FixedStep};

/// Seconds of scaled time.
inline engine::Wait Get(float seconds) {
    return engine::Seconds(seconds);
}

}  // namespace Oxa::Yielders
