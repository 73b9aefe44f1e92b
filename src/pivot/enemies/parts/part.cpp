/*
 * Keeps one piece of a body: its health, its holders, its bar and the copy that is shown while it
 * is carried. Being focused puts up the bar. Getting a parent swaps the part's renderer for a
 * detached copy, which then takes the positions and scales. Release gives the copy back, and
 * ResetState undoes everything for the body's next life.
 */
#include "pivot/enemies/parts/part.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "events/event_aggregator.h"
#include "events/local/les_aggregator.h"
#include "pivot/enemies/enemy_events.h"
#include "pivot/enemies/parts/detached_visuals.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

// Half of the largest float, so that adding it to the present health does not overflow.
constexpr float kFullHeal = kLargestFloat / 2;

}  // namespace

void Part::Initialize(IMultiplePartsTarget& root, Handle<ActorWorldUI> barPrefab, const EnemyReward& share) {
    m_rootTarget = &root;
    if (!m_renderer) {
        const auto* owner = dynamic_cast<const Object*>(&Owner());
        Log::Error("One of parts contains null renderer at the Object {}", owner ? owner->Name() : "");
    }
    m_statusBarPrefab = barPrefab;
    m_reward = share;
    ResetState();
}

void Part::ResetState() {
    m_focusedEntities.clear();
    ReturnDetachedVisual();
    m_statusBar.Return();
    m_health.Init(hp);
    if (m_renderer) m_renderer->SetEnabled(true);
    if (collider) collider->SetEnabled(true);
}

Node* Part::DetachedNode() const {
    // A copy that is already back in its pool counts as gone, so it is neither moved nor returned
    // a second time.
    return m_detachedVisual && !m_detachedVisual->IsInPool() ? m_detachedVisual->Transform().Get() : nullptr;
}

const Node& Part::ShownNode() const {
    if (const Node* copy = DetachedNode()) return *copy;
    // A part without a renderer still has to be eaten, or its body never could be.
    return m_renderer ? m_renderer->GetNode() : dynamic_cast<const Component&>(Owner()).GetNode();
}

Vec3 Part::Position() const {
    return ShownNode().Position();
}

Vec3 Part::LocalScale() const {
    return ShownNode().LocalScale();
}

Vec3 Part::LossyScale() const {
    return ShownNode().WorldScale();
}

void Part::TakeDamage(float amount) {
    m_health.TakeDamage(amount);
    m_statusBar.SetGauge(m_health.Percent(), 1);
}

void Part::TakeHeal(float amount) {
    m_health.TakeHeal(amount);
    m_statusBar.SetGauge(m_health.Percent(), 1);
}

void Part::SetPlayerIsFocusedToAttack(int id, bool isFocused) {
    if (!isFocused) return void(m_focusedEntities.erase(id));
    // The bar hangs on the renderer's node, so a part without a renderer gets none. Losing focus
    // does not remove it; SetParent, SetIsReleased and ResetState do.
    if (m_renderer) m_statusBar.Take(m_statusBarPrefab, &m_renderer->GetNode(), m_reward);
    m_focusedEntities.insert(id);
}

void Part::SetParent(Node* parent) {
    m_statusBar.Return();
    if (!parent) return ReturnDetachedVisual();
    // A second parent takes over the copy that exists instead of tearing the part off again.
    if (!DetachedNode()) CreateDeatachedVisual();
    if (Node* copy = DetachedNode()) copy->SetParent(parent);
}

void Part::SetPosition(Vec3 position) {
    if (Node* copy = DetachedNode()) copy->SetPosition(position);
}

void Part::SetScale(Vec3 scale) {
    if (Node* copy = DetachedNode()) copy->SetLocalScale(scale);
}

EnemyReward Part::SetIsReleased(bool isEated) {
    m_statusBar.Return();
    ReturnDetachedVisual();
    // Health decides here, not isEated. A living part is healed and shown again, while a dead one
    // keeps its renderer as it is until ResetState.
    if (IsAlive()) {
        m_health.TakeHeal(kFullHeal);
        if (m_renderer) m_renderer->SetEnabled(true);
    } else if (rageTrigger) {
        Oxa::EventAggregator::Invoke(SpecialEnemyDefeatedEvent{});
    }
    if (collider) collider->SetEnabled(!isEated);
    return m_reward;
}

void Part::CreateDeatachedVisual() {
    m_detachedVisual = DetachedMeshVisualUtils::Get(m_renderer.Get());
    if (!m_renderer) return;
    m_renderer->SetEnabled(false);
    // The hub is searched for upwards from the renderer, and without one the cue is dropped.
    if (auto* hub = m_renderer->GetNode().GetComponentInParent<Oxa::LESAggregator>())
        hub->Invoke(EdibleCue::OnPartTorn);
}

void Part::ReturnDetachedVisual() {
    // The copy goes back before the handle is cleared, as nothing else here refers to it.
    if (DetachedNode()) m_detachedVisual->ReturnToPool();
    m_detachedVisual = nullptr;
}

}  // namespace Tarvenhold::Pivot
