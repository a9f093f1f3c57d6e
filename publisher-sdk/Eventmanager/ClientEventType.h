#pragma once
// ClientEventType: the events of the SDK's in-process bus (EventManager): the simulator's ad shows and
// hides, the demo scene's page switches and the placeholders' toggle.

#include <string>

namespace VeySDK {

enum class ClientEventType {
    HiddenIcon = 0,
    OpenIcon = 1,  // arguments: posx, posy (floats)
    OpenSettingPanel = 2,
    OpenRewardVideo = 3,
    OpenInters = 4,
    OpenBigNative = 5,
    OpenBanner = 6,
    HiddenBanner = 7,
    SelectNoVideo = 8,
    SelectVideo = 9,
    HidenBigNative = 10,
    ShowPagePanel = 11,  // argument: the page index (int)
    ShowNativeLucency = 12,  // arguments: posx, posy (floats)
    HideNativeLucency = 13,
    QRcode = 14,
};

// The value's name ("OpenBanner"), or its number for a value outside the list.
std::string ClientEventTypeName(ClientEventType type);

}  // namespace VeySDK
