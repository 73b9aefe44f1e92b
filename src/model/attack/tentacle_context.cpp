/*
 * Answers the tentacle states' questions about range, distance and damage from the detector, stats
 * and nodes held in the context. Init and the root must be set first, since these pointers are
 * used unchecked.
 */
#include "model/attack/tentacle_context.h"

#include "events/local/les_aggregator.h"
#include "model/attack/player_targets_detector.h"
#include "model/stats/stats_comparer.h"
#include "model/targets/target_parts.h"

using namespace engine;

namespace Tarvenhold {

void TentacleContext::Init(PlayerTargetsDetector& detector, StatsComparer& stats, Oxa::LESAggregator& hub) {
    targetsDetector = &detector;
    playerStats = &stats;
    lESAggregator = &hub;

    // Only once: the bones of a reused tentacle may still be stretched.
    if (!boneDefaultLocalScale.empty()) return;
    // Entry i belongs to bone i of bonesStartToEndList, and the stretching relies on that match.
    for (const Handle<Node>& bone : bonesStartToEndList) boneDefaultLocalScale.push_back(bone->LocalScale());
}

bool TentacleContext::IsTargetInRange() const {
    IEnemyTarget* listed = target.Get();
    // A hooked part is in range while the owner of its root target is listed. A part without a
    // root is looked up as null.
    if (const auto* part = dynamic_cast<ITargetPart*>(listed)) {
        listed = part->RootTarget() ? part->RootTarget()->OwnerTarget() : nullptr;
    }
    return targetsDetector->HasTarget(listed);
}

float TentacleContext::DistanceToRootXZ() const {
    return Length(Flat(checkDistanceTransform->Position() - rootTransform->Position()));
}

float TentacleContext::DistanceToTargetXZ() const {
    return Length(Flat(checkDistanceTransform->Position() - target->Position()));
}

float TentacleContext::MaxHookDistance() const {
    return targetsDetector->Radius();
}

float TentacleContext::SelfDamage() const {
    return (*playerStats)[StatType::Damage];
}

Vec3 TentacleContext::StartMovePosition() const {
    return startTransform->Position();
}

}  // namespace Tarvenhold
