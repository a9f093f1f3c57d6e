/*
 * Puts each static setting back to its launch value; the values repeat the header's initialisers,
 * so change both together.
 */
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"

namespace VeySDK {

void MiniSDKConfig::ResetForTests() {
    onlineGame = false;
    gameType = 3;
    gameId = channelId = AndroidchannelId = IOSchannelId = 0;
    gameVersion = "1.0.0";
    gameVersionCode = 1;
    sdkVersionCode = "0";
    userId.reset();
    token.reset();
    nickName.clear();
    openId.reset();
}

}  // namespace VeySDK
