/*
 * Steps through a list of stages and stores the index of the current one. A load completes a
 * passed tutorial; otherwise the first load begins at once and a later one waits for `OnEnable`.
 * From then on `MoveNext` makes each step, called by a polled condition, an elapsed wait or other
 * code, until the list ends and `OnComplete` switches the node off.
 */
#include "model/tutorial/tutorial_base.h"

#include "engine/core/log.h"

using namespace engine;

namespace Tarvenhold {

void TutorialBase::LoadData(const StoredObject& record) {
    const std::shared_ptr<TutorSaveData> stored = RecordOf<TutorSaveData>(record, SaveKey());
    saveData = stored ? *stored : TutorSaveData();
    stages.clear();
    wait.Stop();

    // A second load is a progress reset, and comes while what the stages point at is hidden.
    const bool isReload = std::exchange(isLoaded, true);
    beginsWhenShown = isReload && !IsDone();
    if (IsDone()) {
        OnComplete(false);
    } else if (!isReload) {
        Begin();
    }
}

void TutorialBase::OnEnable() {
    // The flag has to be down before `Begin`, because `MoveNext` returns at once while it is set.
    if (std::exchange(beginsWhenShown, false)) Begin();
}

void TutorialBase::Begin() {
    OnInited();
    MoveNext(false);
}

void TutorialBase::Update() {
    const StageData stage = CurrStage();
    // With no stages, or past the last, the current stage is the empty one, whose type is
    // `Manual`, so nothing is polled.
    if (stage.stageType == StageType::Condition && stage.checkCondition()) MoveNext(true);
}

void TutorialBase::MoveNext(bool increaseCounter) {
    // A listener from before the reset must not pass the tutorial through its empty list.
    if (beginsWhenShown) return;

    wait.Stop();
    if (increaseCounter) {
        CurrStage().onDone();
        ++saveData.stage;
    } else {
        // With a stored index of 2, stage 1's `onDone` runs again and then stage 2's `onActivate`.
        PrevStage().onDone();
    }
    if (IsEndOfStages()) return OnComplete(true);

    const int index = StageIndex();
    const StageData stage = CurrStage();
    stage.onActivate();
    // `onActivate` may itself have moved on; a wait started then would time a stage that is no
    // longer current.
    if (stage.stageType == StageType::WaitForSeconds && StageIndex() == index) {
        wait = StartRoutine(MoveNextAfter(stage.waitForSeconds));
    }
}

Routine TutorialBase::MoveNextAfter(float seconds) {
    co_await Seconds(seconds);
    MoveNext(true);
}

void TutorialBase::OnComplete(bool /*printLog*/) {
    saveData.isPassed = true;
    GetNode().SetActive(false);
    Log::Info("{} is Done!", tutorName);
}

TutorialBase::StageData TutorialBase::StageAt(int index) const {
    return index >= 0 && index < std::ssize(stages) ? stages[index] : StageData();
}

TutorialBase::StageData TutorialBase::PrevStage() const {
    return IsEndOfStages() || StageIndex() <= 0 ? StageData() : StageAt(StageIndex() - 1);
}

void TutorialBase::AddStageWithCondition(Delegate<bool()> condition, Action onActivate, Action onDone) {
    stages.push_back({StageType::Condition, std::move(condition), 0, std::move(onActivate), std::move(onDone)});
}

void TutorialBase::AddStageWithWait(float waitSeconds, Action onActivate, Action onDone) {
    stages.push_back({StageType::WaitForSeconds, nullptr, waitSeconds, std::move(onActivate), std::move(onDone)});
}

void TutorialBase::AddStageWithManualCondition(Action onActivate, Action onDone) {
    stages.push_back({StageType::Manual, nullptr, 0, std::move(onActivate), std::move(onDone)});
}

}  // namespace Tarvenhold
