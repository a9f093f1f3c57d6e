/*
 * Turns an event type into text by using its number as a table index.
 */
#include "publisher-sdk/Eventmanager/ClientEventType.h"

#include <array>
#include <string>

namespace VeySDK {

std::string ClientEventTypeName(ClientEventType type) {
    // Order must follow the enum: OpenBanner is 6 and sits at index 6.
    static constexpr std::array<const char*, 15> names = {
        "HiddenIcon",  "OpenIcon",     "OpenSettingPanel", "OpenRewardVideo", "OpenInters",
        "OpenBigNative", "OpenBanner", "HiddenBanner",     "SelectNoVideo",   "SelectVideo",
        "HidenBigNative", "ShowPagePanel", "ShowNativeLucency", "HideNativeLucency", "QRcode",
    };
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index and also falls through to its number.
    if (index < names.size()) return names[index];
    return std::to_string(static_cast<int>(type));
}

}  // namespace VeySDK
