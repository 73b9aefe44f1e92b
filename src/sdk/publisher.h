#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "sdk/service.h"

namespace sdk {

/// The publisher's remote game configuration.
struct GameConfig {
    /// "levels_index": the order of the levels, as JSON.
    std::string levelsIndex = R"({"Indexes":[]})";
    int playerSkinIndex = 0;
    float audioVolume = 1;
};

/// The publisher's facade.
class Publisher : public Service<Publisher> {
public:
    virtual bool IsRemoteConfigReady() const = 0;
    virtual const GameConfig& Config() const = 0;

    virtual void AppLoaded() = 0;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level, int score = 0) = 0;
    virtual void LevelFailed(int level, int score = 0) = 0;

    virtual void ShowInterstitial(std::string_view placement) = 0;
    /// `result` hears whether the reward was earned. It is never called for a placement whose ad the game shows
    /// itself, through AdMediation.
    virtual void ShowRewarded(std::string_view placement, engine::Delegate<void(bool)> result) = 0;
};

}  // namespace sdk
