/*
 * Runs a booster through a loop of four states: spawn, wait for pick-up, boost, wait for respawn.
 * Spawning passes straight on to the pick-up state, an accepted offer starts the boost, and two
 * timers lead back to spawning. The states share the settings in Context, while each keeps its own
 * timer, flag or callbacks from one visit to the next. The game screen learns of a boost through
 * BoosterState records marked with the instance ID.
 */
#include "pivot/interactive/stat_booster.h"

#include <memory>

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "events/local/les_aggregator.h"
#include "events/local/les_callback.h"
#include "events/ui_events.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/interactive/booster_records.h"
#include "pivot/interactive/boosters_group.h"
#include "pivot/screens.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using namespace Oxa;

namespace {

/// Set once any booster has been touched.
constexpr std::string_view kFirstBoosterKey = "fbf";

using BoosterStateBase = StateBase<StatBooster, StatBooster::Context>;

class SpawnState final : public BoosterStateBase {
    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    // Cleared by the first Enter, so keepFirstSpawnPosition holds for one spawn only.
    bool isFirstSpawn = true;
};

// Shows the booster and listens to its hub while this state lasts. A pick-up just opens the offer
// window; a refused offer leaves the booster waiting here.
class ReadyToPickupState final : public BoosterStateBase {
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    void Listen(std::shared_ptr<ILESCallback>& callback, BoosterEvents event, Action action) const;
    void OnPickUp();
    void OnOfferResult(bool isAccepted);

    std::shared_ptr<ILESCallback> pickUpCallback;
    std::shared_ptr<ILESCallback> leaveCallback;
};

// Holds the boost as a layer on the player's stats and counts down its time. The handle boosted is
// set just while the layer is in place, so repeated calls to AddLayer or RemoveLayer do nothing
// more.
class BoostActiveState final : public BoosterStateBase {
    class StatsLayer final : public StatsLayerBase<StatLayerType, StatType> {
        void Init() override {}
    };

    // Subscribed once at creation, so Disabled can also arrive while another state is current.
    // RemoveLayer then finds boosted null and does nothing.
    void OnCreated() override { Owner().Disabled.Add(this, &BoostActiveState::RemoveLayer); }
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void AddLayer();
    void RemoveLayer();
    void SendState() const;

    const std::shared_ptr<StatsLayer> statsLayer = std::make_shared<StatsLayer>();
    Handle<PlayerVosselContext> boosted;
    float timeLeft = 0;
};

class BoostWaitForRespawn final : public BoosterStateBase {
    void Enter() override { timeLeft = Context().respawnDelay; }
    void Execute() override;
    void Exit() override;

    float timeLeft = 0;
};

void SendInactiveState(int instanceID) {
    UIEvents::SendData(Screens::GameScreen, BoosterState{.instanceID = instanceID});
}

void SpawnState::Enter() {
    // The exchange stands first in the condition, so the flag is cleared even when
    // keepFirstSpawnPosition is off. With it on, the first spawn stays put and the second picks a
    // random point. Without spawn points the booster never moves.
    const bool stays = std::exchange(isFirstSpawn, false) && Context().keepFirstSpawnPosition;
    if (const auto& points = Context().spawnPoints; !stays && !points.empty()) {
        const Vec3 position = points[Random().Range(0, static_cast<int>(points.size()))]->Position();
        Context().lESAggregator->GetNode().SetPosition(position);
    }
    GotoState<ReadyToPickupState>();
}

void ReadyToPickupState::Enter() {
    Listen(pickUpCallback, BoosterEvents::PickUp, {&Owner(), [this] { OnPickUp(); }});
    Listen(leaveCallback, BoosterEvents::Leave, [] { UIEvents::HideWindow(Screens::BoosterOffer); });
    Context().lESAggregator->Invoke(BoosterEvents::OnShow);
}

void ReadyToPickupState::Exit() {
    LESAggregator& hub = *Context().lESAggregator;
    hub.Invoke(BoosterEvents::OnHide);
    LESAggregatorCallbackEx::RemoveCallback(hub, pickUpCallback);
    LESAggregatorCallbackEx::RemoveCallback(hub, leaveCallback);
}

void ReadyToPickupState::Listen(std::shared_ptr<ILESCallback>& callback, BoosterEvents event, Action action) const {
    // The first visit creates the callback and keeps it. Later visits add the kept one again after
    // Exit has removed it, and the action passed in goes unused.
    if (callback) return LESAggregatorCallbackEx::AddCallback(*Context().lESAggregator, callback);
    callback = LESAggregatorCallbackEx::AddCallback(*Context().lESAggregator, event, std::move(action));
}

void ReadyToPickupState::OnPickUp() {
    // Read before the key is set, or no offer would ever be free. Touching a booster uses up the
    // free offer, even if the player then refuses it.
    const bool isFirst = Prefs::GetInt(kFirstBoosterKey) == 0;
    Prefs::SetInt(kFirstBoosterKey, 1);
    const BoosterOfferRequest request{
        .requestResultCallback = {&Owner(), [this](bool isAccepted) { OnOfferResult(isAccepted); }},
        .statType = Context().statType,
        .description = Context().desctiptionText,
        .duration = Context().boostTime,
        .isFreeOffer = isFirst};
    UIEvents::ShowWindow(Screens::BoosterOffer, request);
}

void ReadyToPickupState::OnOfferResult(bool isAccepted) {
    if (isAccepted) GotoState<BoostActiveState>();
}

void BoostActiveState::Enter() {
    const StatBooster::Context& context = Context();
    statsLayer->Set(context.valueMod == BoostLayerType::Percent ? StatLayerType::Percent : StatLayerType::Base,
                    context.statType, context.statValue);
    // Set before SendState, which works out from timeLeft whether the boost is active.
    timeLeft = context.boostTime;
    AddLayer();
    if (context.myBoostersGroup) context.myBoostersGroup->SetActiveBooster(&Owner());
    SendState();
}

void BoostActiveState::Execute() {
    // Tried again at each step, because the player's context may not have been available when the
    // boost began. The boost's time runs on meanwhile.
    AddLayer();
    timeLeft -= Time::Delta();
    // Sent before the change of state, so the last record already reads as inactive: 0.01 s left
    // and a step of 0.02 s give -0.01.
    SendState();
    if (timeLeft <= 0) GotoState<BoostWaitForRespawn>();
}

void BoostActiveState::AddLayer() {
    if (!boosted && ServicesStorage::TryGetService(boosted)) boosted->statsComparer.AddLayer(statsLayer);
}

void BoostActiveState::Exit() {
    SendInactiveState(Context().instanceID);
    RemoveLayer();
}

// Also when the booster is disabled: the player's stats outlive the scene. Its next step, if any, adds it again.
void BoostActiveState::RemoveLayer() {
    // The exchange empties boosted and yields the old handle for the removal, so a later AddLayer
    // can look up the service and put the layer back.
    if (boosted) std::exchange(boosted, nullptr)->statsComparer.RemoveLayer(statsLayer);
}

void BoostActiveState::SendState() const {
    UIEvents::SendData(Screens::GameScreen, BoosterState{.instanceID = Context().instanceID,
                                                         .isBoostActive = timeLeft > 0,
                                                         .statType = Context().statType,
                                                         .duration = Context().boostTime,
                                                         .timeLeft = timeLeft});
}

void BoostWaitForRespawn::Execute() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) GotoState<SpawnState>();
}

void BoostWaitForRespawn::Exit() {
    // The group counts this booster as active from the start of the boost until the respawn delay
    // is over, not just while the boost lasts.
    if (Context().myBoostersGroup) Context().myBoostersGroup->SetActiveBooster(nullptr);
}

}  // namespace

void StatBooster::Init() {
    context.instanceID = GetNode().InstanceId();
    stateMachine.AddState<SpawnState>();
    stateMachine.AddState<ReadyToPickupState>();
    stateMachine.AddState<BoostActiveState>();
    stateMachine.AddState<BoostWaitForRespawn>();
    // Entered last, because SpawnState moves on to ReadyToPickupState within its own Enter, so
    // that state must already be registered.
    stateMachine.GotoState<SpawnState>();
}

// Leaves the state machine where it is. Only the screen's entry and, through Disabled, the stats
// layer are withdrawn, so timeLeft survives.
void StatBooster::OnDisable() {
    SendInactiveState(context.instanceID);
    Disabled();
}

bool StatBooster::IsReadyToPickUp() const {
    return stateMachine.IsCurrentState<ReadyToPickupState>();
}

}  // namespace Tarvenhold::Pivot
