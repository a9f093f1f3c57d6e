/*
 * Shows the rewarded video and, on close, reports the reward before hiding it.
 */
#include "publisher-sdk/ADPrefabs/UiCanvas_RewardVideo.h"

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

void UiCanvas_RewardVideo::OnClientEventHandler(ClientEventType, const std::vector<std::any>&) {
    gameObject()->SetActive(true);
}

void UiCanvas_RewardVideo::OnCloseClicked() {
    // The reward callback may destroy this placeholder; the Ref then reads empty and Close is
    // skipped.
    host::Ref<UiCanvas_RewardVideo> self(this);
    const VeySDKInterface::TextAction earned = VeySDKManager::_veySDKInterface().OnRewardVideo;
    if (earned) earned("1");
    if (self) Close();
}

}  // namespace VeySDK
