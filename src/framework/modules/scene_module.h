#pragma once

#include "framework/helpers/event_dispatcher.h"
#include "framework/helpers/pack.h"
#include "framework/modules/module_requests.h"
#include "framework/modules/phase_data.h"
#include "framework/saves/user_custom_data.h"

namespace CorvelFramework {

class Phases;

enum class SwitcherType { On, Off };
ENGINE_ENUM(SwitcherType, On, Off)

/// Base of a level scene's controller: all that the phase machine knows of a level.
/// Before the scene's announcement and after the level's end, requests are lost and reads give their defaults.
class ASceneModule : public Dravik::EventBehaviour {
public:
    /// The level may be shown: takes down the loading screen and the cover.
    void OnReady();
    /// The parameters go to the end screen.
    void EndModule(EndModuleType endType, Dravik::Pack parameters = {});
    void EndModuleAndLoadPhaseByIndex(EndModuleType endType, int nextPhaseIndex, Dravik::Pack parameters = {});
    void SaveUserProgress();

    bool SoundsOn();
    void SetSoundsOn(bool on);
    SwitcherType VibroFlag();
    void SetVibroFlag(SwitcherType flag);

    /// In the asset's order, whatever the remote one is.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllPhasesByType() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& phase : AllPhases()) {
            if (auto wanted = std::dynamic_pointer_cast<T>(phase)) found.push_back(std::move(wanted));
        }
        return found;
    }
    /// The phase-list asset when it is a `T`, else null.
    template <class T>
    T* GetCustomPhaserObject() {
        return dynamic_cast<T*>(PhaserObject());
    }

protected:
    /// Overrides call these two.
    void OnEnable() override;
    void OnDisable() override;

    /// The level starts: called at the end of the frame that loaded the scene.
    virtual void InitModule(int levelIndex, std::shared_ptr<ABasePhaseData> aData,
                            std::shared_ptr<UserCustomData> customData) = 0;

private:
    void OnSceneStart(const Dravik::BaseEvent& e);
    void Post(Dravik::Pack request);
    template <class T>
    T Ask(GetDataType question);
    PhaseList AllPhases();
    engine::Object* PhaserObject();
};

}  // namespace CorvelFramework
