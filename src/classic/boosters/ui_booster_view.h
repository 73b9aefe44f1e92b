#pragma once

#include <string>
#include <unordered_map>

#include "engine/content/fields.h"
#include "model/boosters/boosters_context.h"
#include "toolkit/pool/poolable_component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Tarvenhold::Classic {

/// The icon and the time left of one running boost.
class UIBoosterView final : public Oxa::PoolableComponent<UIBoosterView> {
public:
    /// A stat that the shop does not sell has no icon.
    void Init(const BoostData& boost, BoostersContext& boosters);
    void Tick();
    /// Minutes and seconds, as "1:15".
    const std::string& GetTextFromSeconds(int seconds);
    bool CompareStat(StatType stat) const { return context && context->statType == stat; }

private:
    void OnCreated() override;

    const BoostData* context = nullptr;
    engine::Handle<BoostersContext> boostersContext;
    std::unordered_map<int, std::string> secondsToString;

    engine::Handle<engine::ui::Image> statIcon;
    engine::Handle<engine::ui::Text> timerText;
    ENGINE_FIELDS(UIBoosterView, statIcon, timerText)
};

}  // namespace Tarvenhold::Classic
