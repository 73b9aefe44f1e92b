#pragma once

#include "framework/modules/phase_data.h"
#include "framework/modules/scene_module.h"

namespace Tarvenhold::Classic {

/// The phase that plays the classic edition.
class TarvenholdData final : public CorvelFramework::ABasePhaseData {
public:
    std::string GameScene() const override { return "Game"; }
};

/// The classic scene's module: it only opens and closes the windows.
class TarvenSceneCtrl final : public CorvelFramework::ASceneModule {
public:
    void EndGame(CorvelFramework::EndModuleType type, Dravik::Pack data = {});

private:
    void InitModule(int levelIndex, std::shared_ptr<CorvelFramework::ABasePhaseData> aData,
                    std::shared_ptr<CorvelFramework::UserCustomData> customData) override;
};

}  // namespace Tarvenhold::Classic
