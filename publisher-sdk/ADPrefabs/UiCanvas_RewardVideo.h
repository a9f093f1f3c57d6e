#pragma once
// UiCanvas_RewardVideo: the simulator's rewarded video, shown on OpenRewardVideo. Its close earns the
// reward: it raises OnRewardVideo("1") on the back end the facade has selected, then closes.

#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

namespace VeySDK {

class UiCanvas_RewardVideo : public AdPlaceholder {
public:
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;

protected:
    std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenRewardVideo}; }
    void OnCloseClicked() override;
};

}  // namespace VeySDK
