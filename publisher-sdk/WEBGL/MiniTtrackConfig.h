#pragma once
// MiniTtrackConfig: the attribution-tracking settings of a mini-game build, filled at run time by the
// platform's channel integration and by the log-in and activation replies. Launch defaults, never saved;
// an unset text (nullopt) is kept apart from an empty one.

#include <optional>
#include <string>

namespace VeySDK {

struct MiniTtrackConfig {
    // Attribution reports are sent after log-in.
    static inline bool trackSwitch = false;
    // Its first four characters are the game's app id on the tracking server.
    static inline std::string trackChannelId;
    // Signs activation reports; set at run time, empty in the build. Never written to the log.
    static inline std::string trackAppKey;
    // Link parameters from the platform's launch options.
    static inline std::optional<std::string> trackParams;
    static inline std::optional<std::string> trackDeviceId;
    static inline std::optional<std::string> trackOpenId;
    static inline std::optional<std::string> deviceSource;
    static inline std::optional<std::string> trackToken;

    // Back to the launch defaults. For tests.
    static void ResetForTests();
};

}  // namespace VeySDK
