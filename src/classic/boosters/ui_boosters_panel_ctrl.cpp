/*
 * Mirrors the running boosts as a list of pooled views, by listening to the context's add and
 * remove events. Update refreshes the timers only while the panel is active, which it is not until
 * SetActive is called.
 */
#include "classic/boosters/ui_boosters_panel_ctrl.h"

#include "classic/scene/game_context.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void UIBoostersPanelCtrl::OnCreate() {
    boostersContex = &GameContext::Instance().GetBoostersContext();
    boostersContex->OnAddBoost.Add(this, &UIBoostersPanelCtrl::OnAddBoost);
    boostersContex->OnRemoveBoost.Add(this, &UIBoostersPanelCtrl::OnRemoveBoost);
}

void UIBoostersPanelCtrl::Update() {
    if (!isActive) return;
    for (const Handle<UIBoosterView>& view : itemsList) view->Tick();
}

void UIBoostersPanelCtrl::OnAddBoost(const BoostData& boost) {
    const Handle<UIBoosterView> view =
        ItemsPool<UIBoosterView>::Instance().GetItem(itemPrefab, containerTransform, false);
    // Init also ticks once, so a new view shows its time even on an inactive panel.
    view->Init(boost, *boostersContex);
    itemsList.push_back(view);
}

void UIBoostersPanelCtrl::OnRemoveBoost(const BoostData& boost) {
    const auto showsStat = [&](const Handle<UIBoosterView>& view) { return view->CompareStat(boost.statType); };
    for (const Handle<UIBoosterView>& view : itemsList) {
        if (showsStat(view)) view->ReturnToPool();
    }
    // The same test runs again after the views went back to the pool, so a returned view must keep
    // its boost until its next Init.
    std::erase_if(itemsList, showsStat);
}

}  // namespace Tarvenhold::Classic
