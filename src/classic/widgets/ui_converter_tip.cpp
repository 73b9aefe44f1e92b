/*
 * Shows the icon of its currency, set once on creation, and turns its node to the main camera in
 * each fixed step.
 */
#include "classic/widgets/ui_converter_tip.h"

#include "classic/scene/game_context.h"
#include "engine/render/sprite_renderer.h"
#include "model/economy/currencies_info_so.h"

using namespace engine;

namespace Tarvenhold::Classic {

void UIConverterTip::OnCreate() {
    softCurrencyImage->SetSprite(CurrencyTypeEx::GetIcon(currency));
}

void UIConverterTip::FixedUpdate() {
    FaceMainCamera(GetNode());
}

}  // namespace Tarvenhold::Classic
