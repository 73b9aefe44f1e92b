/*
 * Launches pooled items at random intervals and flies them to an end point in fixed steps.
 * RunSpread starts the routine that feeds `flyFoodList`, and FixedUpdate moves each listed item
 * until its `t` reaches 1 or its target is gone, then lands it. Stopping a spread ends only the
 * launching. Flight reads the shared `settings`, so a new spread also changes how items already in
 * the air move.
 */
#include "classic/structures/spread_ctrl_base.h"

#include "classic/random_choice.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "events/local/les_aggregator.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/spread_item.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

namespace {

/// In whole hundredths, and never none: the played time has to grow.
float DrawDelay(const SpreadContext& context) {
    // A draw of 0.5 with a divisor of 2 gives 25 hundredths, so 0.25 seconds. A draw of 0.01 with
    // a divisor of 4 gives 0, which is raised to 0.01 seconds.
    const int hundredths = ToInt(RandomRange(context.settings.spawnDelayRange) / context.spawnDelayDiv * 100);
    return static_cast<float>(std::max(hundredths, 1)) / 100;
}

Quat RandomRotation() {
    // Drawn in its own statement, since two draws among the arguments of one call could run in
    // either order.
    const Vec3 axis = Random().OnUnitSphere();
    return AngleAxis(Random().Range(0.0F, 360.0F), axis);
}

void Land(SpreadItem& item) {
    item.SpawnParticle(item.GetNode().Position(), true);
    // Reported before the item goes back to the pool, from where it may be taken again.
    item.OnPathEnd(item);
    item.ReturnToPool();
}

}  // namespace

void SpreadCtrlBase::OnCreate() {
    currencySettings = ServicesStorage::GetService<CurrenciesInfoSO>();
}

void SpreadCtrlBase::SetCurrentLocalEventsService(LESAggregator* aggregator) {
    lESAggregator = aggregator;
}

bool SpreadCtrlBase::RunSpread(SpreadContext context) {
    if (!context.endItemPoint) return false;
    // Copied before the context is moved into the routine below.
    settings = context.settings;
    StopSpread();
    spawning = StartRoutine(Spread(std::move(context)));
    return true;
}

bool SpreadCtrlBase::StopSpread() {
    const bool ran = static_cast<bool>(spawning);
    spawning.Stop();
    return ran;
}

void SpreadCtrlBase::ForceDoneAll() {
    // The list is emptied first, so a callback that launches or stops items cannot disturb this
    // loop.
    for (const Handle<SpreadItem>& item : std::exchange(flyFoodList, {})) {
        if (item) item->OnPathEnd(*item);
    }
}

// Taken by value, as the routine outlives the call that starts it and needs its own copy across
// the waits.
Routine SpreadCtrlBase::Spread(SpreadContext context) {
    for (float played = 0;;) {
        const float delay = DrawDelay(context);
        co_await Seconds(delay);
        // A pause skips the item and leaves `played` as it is, so paused time does not use up the
        // duration.
        if (isSpreadPaused || isAllPaused) continue;

        played += delay;
        Launch(context);
        // Tested after the launch, so even a duration of 0 sends one item. With a duration of 1
        // and delays of 0.4, items leave at 0.4, 0.8 and 1.2.
        if (played >= context.duration) co_return;
    }
}

void SpreadCtrlBase::Launch(const SpreadContext& context) {
    const Handle<SpreadItem> prefab = PickTemplate(context.cType);
    if (!prefab) {
        Log::Warning("[Spread] No resource {} prefab or null item in list in CurrenciesInfoSO",
                     EnumName(context.cType));
        return;
    }

    const Vec3 start = settings.spawnPointTransform->Position();
    SpreadItem& item = *ItemsPool<SpreadItem>::Instance().GetItem(prefab, start, RandomRotation());
    // A pooled item may carry values from an earlier flight, so these fields are set at each
    // launch.
    item.startDir = DrawStartDirection();
    item.endTransform = context.endItemPoint;
    item.rotateSpeed = RandomRange(settings.rotateSpeedRange);
    item.context = context.itemContext;
    item.itemCount = 0;
    item.resourceType = context.cType;
    item.OnPathEnd = context.OnPathEnd;
    item.startParcticleScaleMult = fxStartScaleMult;
    item.endParcticleScaleMult = fxEndScaleMult;

    flyFoodList.push_back(&item);
    context.OnPathStart(item);
    item.SpawnParticle(start, false);
}

Handle<SpreadItem> SpreadCtrlBase::PickTemplate(CurrencyType type) const {
    // A missing info, no drawn entry and an empty entry all end as null, and Launch then skips the
    // item.
    const CurrencyInfo* info = currencySettings->GetCurrencyInfo(type);
    const Handle<SpreadItem>* entry = info ? RandomEntry(info->spreadItems) : nullptr;
    return entry ? *entry : nullptr;
}

Vec3 SpreadCtrlBase::DrawStartDirection() const {
    const Node& from = *settings.spawnPointTransform;
    const Quat sideways = AngleAxis(RandomRange(settings.startDirLeftRightRotate), kUp);
    const Quat upwards = Euler(from.Right() * RandomRange(settings.startDirUpDownRotate));
    // The sideways turn acts first and the tilt on its result; swapping them would give another
    // direction.
    return upwards * (sideways * from.Forward());
}

void SpreadCtrlBase::FixedUpdate() {
    if (isFlyPaused || isAllPaused) return;
    for (std::size_t i = 0; i < flyFoodList.size();) {
        SpreadItem* item = flyFoodList[i].Get();
        if (item && item->t < 1 && item->endTransform) {
            Fly(*item);
            ++i;
        } else {
            // The next item slides into place `i`, so the index stays. Erasing before Land keeps a
            // callback that calls ForceDoneAll from reporting this item twice.
            flyFoodList.erase(flyFoodList.begin() + i);
            if (item) Land(*item);
        }
    }
}

void SpreadCtrlBase::Fly(SpreadItem& item) const {
    // With a flight of 2 seconds and a step of 0.02, `t` grows by 0.01. It may pass 1 here; the
    // item then lands in the next step.
    item.t += Time::kFixedDelta / settings.flyDuration;
    const float s = settings.speedCurve.Evaluate(item.t);
    const Vec3 swerve =
        item.startDir * Clamp01(settings.addOffsetByDirOverTime.Evaluate(s)) * settings.dirOffsetMultiplier;

    Node& node = item.GetNode();
    node.SetPosition(Lerp(item.startPoint, item.endTransform->Position(), s) + kUp * settings.addFlyY.Evaluate(s) +
                     swerve);
    node.SetLocalRotation(node.LocalRotation() * Euler(item.rotateDir * item.rotateSpeed));
    node.SetLocalScale(item.InitScale() * settings.scaleOverTime.Evaluate(s));
}

}  // namespace Tarvenhold::Classic
