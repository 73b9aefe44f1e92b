/*
 * Connects a level scene to the phase machine through events alone. While enabled, the module
 * listens for the global scene start; it answers by writing itself into the announcement and puts
 * InitModule off to the end of the frame. From then on requests leave through DispatchEvent: Post
 * sends one way, and Ask brings back an answer through a callback. The level's end goes out the
 * same way, as Process_End_Finish.
 */
#include "framework/modules/scene_module.h"

#include "engine/core/log.h"
#include "framework/data/phases.h"
#include "framework/helpers/game_stream.h"
#include "framework/utils/deferred_calls.h"

namespace CorvelFramework {

using namespace engine;
using namespace Dravik;

template <class T>
T ASceneModule::Ask(GetDataType question) {
    // Value-initialised, so a question that nobody answers gives false, an empty list or a null
    // handle. The callback shares ownership and stays valid if the event is kept, but only an
    // answer given during the dispatch is returned.
    const auto answer = std::make_shared<T>();
    // The answer must hold exactly a T, or std::any_cast throws std::bad_any_cast.
    const auto store = [answer](const std::any& value) { *answer = std::any_cast<T>(value); };
    DispatchEvent(ERespond(store, Pack::Of(question), DispatchedType::GetData));
    return *answer;
}

void ASceneModule::Post(Pack request) {
    DispatchEvent(ERespond(DispatchedType::PostData, std::move(request)));
}

void ASceneModule::OnEnable() {
    GameStream<DispatchedType>::AddEventListener(DispatchedType::Global_OnSceneStart,
                                                 {this, &ASceneModule::OnSceneStart});
}

void ASceneModule::OnDisable() {
    // Names the same object and method as OnEnable, so that it is this listener that goes.
    GameStream<DispatchedType>::RemoveEventListener(DispatchedType::Global_OnSceneStart,
                                                    {this, &ASceneModule::OnSceneStart});
}

void ASceneModule::OnSceneStart(const BaseEvent& e) {
    const auto pack = std::any_cast<Pack>(dynamic_cast<const StreamEvent&>(e).Data());
    // Done during the dispatch itself, so the sender can find the module in the reference before
    // InitModule has run.
    pack.At<ModuleRef>(0).SetValue(this);
    // Captures the pack by value, because the event is only borrowed for this call and the routine
    // runs later. Slot 1 is the level index, slot 2 the phase data and slot 3 the user data.
    const auto init = [this, pack] {
        InitModule(pack.At<int>(1), pack.At<std::shared_ptr<ABasePhaseData>>(2),
                   pack.At<std::shared_ptr<UserCustomData>>(3));
    };
    StartRoutine(CorvelUtils::Utilities::FramedMethod({this, init}));
}

void ASceneModule::OnReady() {
    DispatchEvent(ERespond(DispatchedType::Process_Start));
}

void ASceneModule::EndModule(EndModuleType endType, Pack parameters) {
    EndModuleAndLoadPhaseByIndex(endType, kFollowingLevel, std::move(parameters));
}

void ASceneModule::EndModuleAndLoadPhaseByIndex(EndModuleType endType, int nextPhaseIndex, Pack parameters) {
    if (endType == EndModuleType::None) {
        return Log::Warning("NO IMPLEMENTATION FOR '{}' MODULE TYPE. The end module will not proceed further",
                            EnumName(endType));
    }
    if (nextPhaseIndex < kFollowingLevel) {
        return Log::Warning("The next phase index should be greater than {}", nextPhaseIndex);
    }
    // The parameters travel as one nested pack in the third slot, so however many there are, the
    // end type and index keep their places.
    DispatchEvent(
        ERespond(DispatchedType::Process_End_Finish, Pack::Of(endType, nextPhaseIndex, std::move(parameters))));
}

void ASceneModule::SaveUserProgress() {
    Post(Pack::Of(PostType::SaveCustomData));
}

bool ASceneModule::SoundsOn() {
    return Ask<bool>(GetDataType::SoundOn);
}

void ASceneModule::SetSoundsOn(bool on) {
    Post(Pack::Of(PostType::SoundOn, on));
}

SwitcherType ASceneModule::VibroFlag() {
    // Without an answer this reads Off, since Ask then gives false.
    return Ask<bool>(GetDataType::VibroOn) ? SwitcherType::On : SwitcherType::Off;
}

void ASceneModule::SetVibroFlag(SwitcherType flag) {
    Post(Pack::Of(PostType::VibroOn, flag == SwitcherType::On));
}

PhaseList ASceneModule::AllPhases() {
    return Ask<PhaseList>(GetDataType::AllPhases);
}

Object* ASceneModule::PhaserObject() {
    return Ask<Handle<Phases>>(GetDataType::PhaserObject).Get();
}

}  // namespace CorvelFramework
