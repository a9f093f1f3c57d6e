#pragma once
// MiniSDKConfig: what a mini-game build knows about its game and its signed-in player. The platform's
// channel integration fills it; the log-in reply fills the player's part. It starts with these defaults at
// every launch and is never saved. An unset text (nullopt) is kept apart from an empty one.

#include <optional>
#include <string>

namespace VeySDK {

struct MiniSDKConfig {
    // The game delivers goods from its own server: pay queries are skipped.
    static inline bool onlineGame = false;
    // 2 skips the ad-configuration download; 2 and 3 look for failed orders after log-in.
    static inline int gameType = 3;
    static inline int gameId = 0;
    static inline int channelId = 0;
    static inline int AndroidchannelId = 0;
    static inline int IOSchannelId = 0;
    static inline std::string gameVersion = "1.0.0";
    static inline int gameVersionCode = 1;
    static inline std::string sdkVersionCode = "0";

    static inline std::optional<std::string> userId;
    // Sent as the "Authorization" header of every request once set. Never written to the log.
    static inline std::optional<std::string> token;
    static inline std::string nickName;
    static inline std::optional<std::string> openId;

    // Back to the launch defaults. For tests.
    static void ResetForTests();
};

}  // namespace VeySDK
