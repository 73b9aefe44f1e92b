#pragma once

#include "engine/content/asset.h"
#include "framework/modules/phase_data.h"

namespace CorvelFramework {

/// The phase list of an edition.
class Phases : public engine::Asset {
public:
    /// Starts every launch at `InitialIndex`, whatever was saved.
    bool UseStartPhaseIndex = true;
    int InitialIndex = 0;
    /// Shuffles the reusable phases once the list is through; only without `UseStartPhaseIndex`.
    bool RandomizeOnEnd = false;
    PhaseList Levels;
    ENGINE_FIELDS(Phases, UseStartPhaseIndex, InitialIndex, RandomizeOnEnd, Levels)

protected:
    void OnLoaded() override;
};

}  // namespace CorvelFramework
