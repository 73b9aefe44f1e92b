/*
 * Passes the legged model's set-up on to its VenomeModelCtrl.
 */
#include "pivot/player/player_models.h"

#include "model/legs/venome_model_ctrl.h"

using namespace engine;

namespace Tarvenhold::Pivot {

void NormalVenomeModel::InitModel() {
    modelCtrl->Init();
}

}  // namespace Tarvenhold::Pivot
