#pragma once

#include "sdk/publisher.h"

namespace sdk {

/// Ready at once. Its configuration is "levels_index", "player_skin_index" and "audio_volume" of the remote file.
class OfflinePublisher : public Publisher {
public:
    OfflinePublisher();

    bool IsRemoteConfigReady() const override { return true; }
    const GameConfig& Config() const override { return config; }
    void AppLoaded() override;
    void LevelStarted(int level) override;
    void LevelCompleted(int level, int score) override;
    void LevelFailed(int level, int score) override;
    void ShowInterstitial(std::string_view placement) override;
    void ShowRewarded(std::string_view placement, engine::Delegate<void(bool)> result) override;

private:
    GameConfig config;
};

}  // namespace sdk
