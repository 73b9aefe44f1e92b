#pragma once

#include "framework/modules/phase_data.h"
#include "framework/phaser/phaser_obj.h"

namespace CorvelFramework {

/// Shows the intro, and from then on chooses the phase of each level.
class Builder final : public Abase_phaser {
public:
    Builder(PhaserObj& owner, const Phases& phases, const APhaseScreen* introScreen, PhaseData& internalData,
            UserRecordRef customData);

    /// Levels beyond the list cycle through its reusable phases; without any they stay on the last phase.
    int GetPhaseIndex(int levelIndex);

private:
    /// The next level.
    void Enabled() override;
    /// Without parameters the start-up; otherwise the level to load.
    void Enabled(const Dravik::Pack& data) override;
    void Disabled() override { StateOwner.OnPhaseBuild(); }

    engine::Routine StartUp();
    void OnInitilized();
    void ApplyRemoteOrder();
    void OnCoverEvent(Dravik::EventBehaviour&, const Dravik::ERespond& e);
    void MoveToLevel(int levelIndex);
    void GetDataAndLoadPhase(bool coldLaunch);
    void Reshuffle();

    PhaseList _phases;
    std::vector<int> _reusablePhasesIndex;
    bool _useRandomizer;
    PhaseData& _internalData;
    UserRecordRef _ref_customData;
    engine::Handle<APhaseScreen> _introScreen;
};

}  // namespace CorvelFramework
