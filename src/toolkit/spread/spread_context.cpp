/*
 * Runs one spread a fixed step at a time: items in flight move first, then at most one new item is
 * launched from the pool. Hooks may replace the record of an item before it is created, when it
 * starts and when it ends. Stopping changes the state and may drain the list; the owner polls
 * CheckComplete and then calls Reset, which makes the context reusable.
 */
#include "toolkit/spread/spread_context.h"

#include "engine/scene/time.h"

namespace Oxa::inline ItemsSpread {

using namespace engine;

void SpreadContext::Step(const Node* defaultSpawnPoint) {
    if (!endTransform) return Disable(false);
    if (settings->useFixedSpreadDuration) {
        spreadEndTimeLeft -= Time::kFixedDelta;
        if (spreadEndTimeLeft <= 0) Disable(true);
    }
    MoveItems();
    if (spreadState == SpreadState::Running) SpawnIfDue(defaultSpawnPoint);
}

void SpreadContext::MoveItems() {
    const float flightTime =
        overrideSettings.overrideItemFlyDuration ? overrideSettings.itemFlyDuration : settings->itemFlyDuration;
    for (std::size_t i = 0; i < itemsList.size();) {
        const Handle<SpreadItem> item = itemsList[i];
        if (!IsInFlight(item) || item->t >= 1 || item->forceDoneInNextUpdate) {
            EndItemAt(i, true);
        } else {
            // With a flight time of 2 and a step of 0.02, t grows by 0.01, about 100 steps in all.
            // An item that reaches 1 is still placed, and ends on the next step.
            item->t += Time::kFixedDelta / flightTime;
            Place(*item);
            ++i;
        }
    }
}

void SpreadContext::Place(SpreadItem& item) const {
    Node& node = item.GetNode();
    const float progress = settings->speedCurve.Evaluate(item.t);
    // Worked out afresh from the start point, so errors do not add up: at progress 0.25 between x
    // = 0 and x = 8, the item is at x = 2 before offsets.
    Vec3 position = Lerp(item.startPoint, item.endTransform->Position(), progress);
    if (settings->useYOffsetOverTime) position.y += settings->yOffsetOverTime.Evaluate(progress);
    if (settings->useDirSpread) position += item.startDir * settings->DirSpreadPowerOverTime.Evaluate(progress);
    node.SetPosition(position);
    if (settings->useScaleOverTime) node.SetLocalScale(Vec3(settings->scaleOverTime.Evaluate(progress)));
    if (settings->useRotateOverTime) {
        const float degrees = item.rotateSpeed * settings->rotationPowerOverTime.Evaluate(progress);
        // Unlike position and scale, this builds on the node's last rotation, so the turn is per
        // call: speed 8 at power 0.5 gives 4 degrees, scaled by the length of rotateDir.
        node.SetLocalRotation(node.LocalRotation() * Euler(item.rotateDir * degrees));
    }
}

void SpreadContext::SpawnIfDue(const Node* defaultSpawnPoint) {
    nextSpawnTimeLeft -= Time::kFixedDelta;
    if (nextSpawnTimeLeft > 0) return;
    // The delay is added, not assigned, so lateness carries over: with a delay of 0.05, a timer at
    // -0.01 becomes 0.04. Restarting it before the checks below makes a missing spawn point or
    // table warn once per delay, not on each step.
    nextSpawnTimeLeft += overrideSettings.overrideSpawnDelay ? Vector2Ex::RandomRange(overrideSettings.spawnDelay)
                                                             : settings->GetNextSpawnTime();

    const Node* spawnPoint =
        overrideSettings.overrideSpawnPoint ? overrideSettings.spawnPoint.Get() : defaultSpawnPoint;
    if (!spawnPoint) return Log::Warning("ItemsSpreadBase - spawnTransform is null");
    if (!itemsPrefabsSO) return Log::Warning("ItemsSpreadBase - itemsPrefabsSO is null");

    const int kind = currencyType.value;
    ItemPreCreateData data{.prefab = itemsPrefabsSO->GetItemPrefab(kind),
                           .spreadID = spreadID,
                           .currencyType = kind,
                           .context = itemContext};
    if (OnPreCreate) data = OnPreCreate(data);
    if (!data.prefab) {
        return Log::Warning("ItemsSpreadBase - prefab of type {} is null", currencyType.info->NameOf(kind));
    }
    if (!data.cancelSpawn) Launch(data, *spawnPoint);
}

void SpreadContext::Launch(const ItemPreCreateData& data, const Node& spawnPoint) {
    const Handle<SpreadItem> item = ItemsPool<SpreadItem>::Instance().GetItem(data.prefab);
    const Quat turn = AngleAxis(Vector2Ex::RandomRange(settings->horizontalSpreadRange), kUp);
    const Quat tilt = Euler(spawnPoint.Right() * Vector2Ex::RandomRange(settings->verticalSpreadRange));
    item->spreadID = spreadID;
    item->startPoint = spawnPoint.Position();
    item->endTransform = endTransform;
    item->startDir = tilt * (turn * spawnPoint.Forward());
    item->rotateSpeed = Vector2Ex::RandomRange(settings->rotateSpeedRange);
    item->context = data.context;
    item->currencyType = data.currencyType;
    item->currencyAmount = data.currencyAmount;
    // A pooled item may still have the scale that its last flight gave it.
    item->RestoreScale();
    itemsList.push_back(item);
    Place(*item);

    ItemOnPathStartData start{item, settings->onStartSpawnFX, settings->onStartFXScaleMult};
    if (OnPathStart) start = OnPathStart(start);
    if (start.isSpawnParticle && start.item) {
        start.item->StartPathFX().Spawn(start.item->GetNode().Position(), start.particleScaleMult);
    }
}

void SpreadContext::EndItemAt(std::size_t index, bool withEffect) {
    const Handle<SpreadItem> item = itemsList[index];
    // Out of the list before the hook runs, so a hook that stops this spread does not end the same
    // item twice.
    itemsList.erase(itemsList.begin() + index);
    if (!IsInFlight(item)) return;

    ItemOnPathEndData end{item, settings->onEndSpawnFX, settings->onEndFXScaleMult};
    if (OnPathEnd) end = OnPathEnd(end);
    if (withEffect && end.isSpawnParticle && end.item) {
        end.item->EndPathFX().Spawn(end.item->GetNode().Position(), end.particleScaleMult);
    }
    item->ReturnToPool();
}

bool SpreadContext::IsInFlight(const Handle<SpreadItem>& item) const {
    // The id rules out an item that was returned and has since been taken for a spread with
    // another id; it is dropped from the list untouched.
    return item && !item->IsInPool() && item->spreadID == spreadID;
}

void SpreadContext::Disable(bool waitForItemsDone) {
    spreadState = waitForItemsDone ? SpreadState::WaitForItemsDone : SpreadState::Complete;
    while (!waitForItemsDone && !itemsList.empty()) EndItemAt(0, false);
}

bool SpreadContext::CheckComplete() {
    if (spreadState == SpreadState::WaitForItemsDone && itemsList.empty()) spreadState = SpreadState::Complete;
    return spreadState == SpreadState::Complete;
}

void SpreadContext::Reset() {
    // IsInFlight compares against spreadID, so the items go back before the fields are cleared. No
    // hook or effect runs for them.
    std::vector<Handle<SpreadItem>> items = std::move(itemsList);
    for (const Handle<SpreadItem>& item : items) {
        if (IsInFlight(item)) item->ReturnToPool();
    }
    *this = {};
    // The list keeps its room for the next spread.
    items.clear();
    itemsList = std::move(items);
}

}  // namespace Oxa::inline ItemsSpread
