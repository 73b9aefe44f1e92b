/*
 * Turns key presses into time scale changes and debug actions on services looked up at that
 * moment. HandleDebugKeys sets the scale from plain digits, then needs left Control for plus and
 * minus. An action whose service is not found does nothing.
 */
#include "services/startup/debug_keys.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "model/economy/currencies.h"
#include "services/game_seams.h"
#include "toolkit/services_storage.h"

namespace Vinteral {

using namespace engine;
using Oxa::ServicesStorage;

namespace {

// If several of these are pressed in one frame, the last in this table wins, so 0 beats the
// others.
constexpr std::pair<Key, float> kTimeScales[] = {
    {Key::Digit1, 1}, {Key::Digit2, 2}, {Key::Digit3, 3}, {Key::Digit5, 5}, {Key::Digit0, 0}};

void HandlePlus(float experience, float softCurrency) {
    // Control with plus raises the level; adding Shift gives currency, and Shift with Alt gives
    // experience. Alt without Shift still raises the level.
    if (!Input::KeyHeld(Key::LeftShift)) {
        if (const auto levels = ServicesStorage::GetService<IDebugLevels>()) levels->LevelUpHandler();
    } else if (Input::KeyHeld(Key::LeftAlt)) {
        if (const auto player = ServicesStorage::GetService<IDebugPlayer>()) player->AddExp_Debug(experience);
    } else if (const auto wallet = ServicesStorage::GetService<Tarvenhold::Currencies>()) {
        wallet->Transfer(Tarvenhold::CurrencyType::Soft, softCurrency);
    }
}

}  // namespace

void HandleDebugKeys(float experience, float softCurrency) {
    for (const auto& [key, scale] : kTimeScales) {
        if (Input::KeyPressed(key)) Time::SetScale(scale);
    }
    if (!Input::KeyHeld(Key::LeftControl)) return;
    if (Input::KeyPressed(Key::Plus)) {
        HandlePlus(experience, softCurrency);
    } else if (Input::KeyPressed(Key::Minus)) {
        if (const auto levels = ServicesStorage::GetService<IDebugLevels>()) levels->LevelDownHandler();
    }
}

}  // namespace Vinteral
