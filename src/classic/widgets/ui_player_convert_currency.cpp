/*
 * Shows a converted amount by activating the child that holds the animation, and keeps the label
 * turned to the main camera.
 */
#include "classic/widgets/ui_player_convert_currency.h"

#include "classic/scene/game_context.h"
#include "engine/render/world_text.h"
#include "model/economy/numbers_format_so.h"
#include "toolkit/animation/coroutine_animation.h"

using namespace engine;

namespace Tarvenhold::Classic {

void UIPlayerConvertCurrency::OnCreate() {
    coroutineAnimation->GetNode().SetActive(false);
}

void UIPlayerConvertCurrency::FixedUpdate() {
    FaceMainCamera(GetNode());
}

void UIPlayerConvertCurrency::Play(float amount, CurrencyType) const {
    // A call during a running animation is dropped, not queued, so its amount does not appear.
    if (amount == 0 || coroutineAnimation->IsPlaying()) return;
    text->SetText(NumsEx::ToIncFormat(amount, IncNumFormat::CleanUntil_1000));
    coroutineAnimation->GetNode().SetActive(true);
}

}  // namespace Tarvenhold::Classic
