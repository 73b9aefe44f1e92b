#pragma once

#include "engine/core/delegate.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold {

/// Marks tutorials.
class ITutorial {
public:
    virtual ~ITutorial() = default;
};

struct TutorSaveData {
    bool isPassed = false;
    int stage = 0;
    ENGINE_STORED("Tarvenhold.Tutorial.TutorSaveData", isPassed, stage)
};

/// Runs a list of stages, and remembers across runs how far the player got.
/// After a progress reset it starts over when it is next enabled, so `OnInited` may run more than once.
class TutorialBase : public AutoSaveLoadComponent, public ITutorial {
public:
    enum class StageType { Manual, Condition, WaitForSeconds };

    struct StageData {
        StageType stageType = StageType::Manual;
        engine::Delegate<bool()> checkCondition;
        float waitForSeconds = 0;
        engine::Action onActivate;
        engine::Action onDone;
    };

    bool IsDone() const { return saveData.isPassed; }
    /// After a progress reset: enabling it starts it over.
    bool BeginsWhenEnabled() const { return beginsWhenShown; }
    int StageIndex() const { return saveData.stage; }
    bool IsEndOfStages() const { return saveData.stage >= std::ssize(stages); }
    /// Both give an empty stage where there is none.
    StageData CurrStage() const { return StageAt(saveData.stage); }
    StageData PrevStage() const;

    /// Without `increaseCounter` it resumes: the previous stage's `onDone` runs again to restore what it set up.
    void MoveNext(bool increaseCounter);
    void MoveNextWithIncreace() { MoveNext(true); }

    std::string SaveKey() const override { return tutorName; }
    engine::StoredObject GetData() override { return engine::StoredObject::Of(saveData); }
    void LoadData(const engine::StoredObject& record) override;

protected:
    /// Adds the stages.
    virtual void OnInited() = 0;
    /// Also runs, with no stages built, when a passed tutorial is created. Overrides call this first.
    virtual void OnComplete(bool printLog);

    /// The condition is polled every frame.
    void AddStageWithCondition(engine::Delegate<bool()> condition, engine::Action onActivate = {},
                               engine::Action onDone = {});
    void AddStageWithWait(float waitSeconds, engine::Action onActivate = {}, engine::Action onDone = {});
    void AddStageWithManualCondition(engine::Action onActivate = {}, engine::Action onDone = {});

    void OnEnable() override;

private:
    void Update() override;
    void Begin();
    StageData StageAt(int index) const;
    engine::Routine MoveNextAfter(float seconds);

    TutorSaveData saveData;
    std::vector<StageData> stages;
    engine::RoutineHandle wait;
    bool isLoaded = false;
    bool beginsWhenShown = false;

    std::string tutorName;
    ENGINE_FIELDS(TutorialBase, tutorName)
};

}  // namespace Tarvenhold
