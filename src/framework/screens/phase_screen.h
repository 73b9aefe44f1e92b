#pragma once

#include "framework/helpers/event_behaviour.h"
#include "framework/helpers/pack.h"

namespace CorvelFramework {

enum class PhaseScreenType { Intro, Loading, Lose, Win };
ENGINE_ENUM(PhaseScreenType, Intro, Loading, Lose, Win)

/// Base of the full-screen panels that the phase machine shows around the levels. They are put under its canvas.
class APhaseScreen : public Dravik::EventBehaviour {
public:
    virtual void Activate(const Dravik::Pack& data) = 0;
    virtual void OnDeactivate() = 0;
};

/// Base of the end screens, which are given the module's end data and call `OnDeactivate` when they are done.
class AGameScreen : public APhaseScreen {
public:
    void OnDeactivate() override { DispatchEvent(Dravik::ERespond(Dravik::DispatchedType::Process_End_Finish)); }
};

}  // namespace CorvelFramework
