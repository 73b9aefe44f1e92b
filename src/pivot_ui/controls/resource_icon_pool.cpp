/*
 * Keeps hidden icon images in a queue and sends them flying to a point. A spawn takes the front
 * icon, and its landing puts it back at the end. The queue therefore grows only when more icons
 * are in flight at once than were made before.
 */
#include "pivot_ui/controls/resource_icon_pool.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "pivot/player/player_ctrl.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void ResourceIconPool::OnCreate() {
    if (const auto* player = Scenes::Find<PlayerCtrl>()) playerTransform = &player->GetNode();
    for (int i = 0; i < initialPoolSize; ++i) CreateIcon();
}

void ResourceIconPool::CreateIcon() {
    pool.emplace_back(Instantiate(*iconTemplate, &GetNode()))->GetNode().SetActive(false);
}

void ResourceIconPool::SpawnIcon(Handle<ui::Sprite> picture, Vec3 target, Action onComplete) {
    if (pool.empty()) CreateIcon();
    const Handle<ui::Image> icon = pool.front();
    pool.pop_front();
    icon->SetSprite(picture);
    icon->GetNode().SetActive(true);
    icon->GetNode().SetPosition(playerTransform->Position() + kUp * 2.0F);

    // The icon rejoins the queue before onComplete runs, so a callback that spawns again can reuse
    // it.
    const auto land = [this, icon, onComplete] {
        icon->GetNode().SetActive(false);
        pool.push_back(icon);
        onComplete();
    };
    Tweens::JumpTo(icon->GetNode(), target, 2, 1, 1).SetEase(Ease::OutQuad).OnComplete({this, land});
}

}  // namespace Tarvenhold::Pivot
