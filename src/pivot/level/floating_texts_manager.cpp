/*
 * Gives the floating texts the game's number format when OnInited runs; if the service is not
 * registered, it sets no formatter and logs a warning.
 */
#include "pivot/level/floating_texts_manager.h"

#include "engine/core/log.h"
#include "model/economy/numbers_format_so.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void FloatingTextsManager::OnInited() {
    if (const auto format = Oxa::ServicesStorage::GetService<NumbersFormatSO>()) {
        SetNumbersFormatter(format);
    } else {
        Log::Warning("FloatingTextsManager: Failed to set number formatter of type NumbersFormatSO");
    }
}

}  // namespace Tarvenhold::Pivot
