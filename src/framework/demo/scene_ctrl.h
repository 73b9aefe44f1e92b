#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/modules/scene_module.h"

namespace DemoGame {

class DemoData final : public CorvelFramework::ABasePhaseData {
public:
    std::string GameScene() const override { return "Demo"; }
};

/// The smallest scene module there can be: a label, a button that wins and one that loses.
class SceneCtrl final : public CorvelFramework::ASceneModule {
public:
    void EndGame(CorvelFramework::EndModuleType type, Dravik::Pack data);

private:
    void InitModule(int levelIndex, std::shared_ptr<CorvelFramework::ABasePhaseData> aData,
                    std::shared_ptr<CorvelFramework::UserCustomData> customData) override;

    engine::Handle<engine::ui::Text> _mess_field;
    engine::Handle<engine::ui::Button> _win_btn;
    engine::Handle<engine::ui::Button> _lose_btn;
    ENGINE_FIELDS(SceneCtrl, _mess_field, _win_btn, _lose_btn)
};

}  // namespace DemoGame
