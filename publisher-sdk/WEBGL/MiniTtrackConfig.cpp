/*
 * Returns the tracking settings to their launch state, making the optional texts unset rather than
 * empty.
 */
#include "publisher-sdk/WEBGL/MiniTtrackConfig.h"

namespace VeySDK {

void MiniTtrackConfig::ResetForTests() {
    trackSwitch = false;
    trackChannelId.clear();
    trackAppKey.clear();
    trackParams.reset();
    trackDeviceId.reset();
    trackOpenId.reset();
    deviceSource.reset();
    trackToken.reset();
}

}  // namespace VeySDK
