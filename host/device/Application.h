#pragma once
// Application: the running game as the system sees it: version, identifier, platform, quitting, opening
// links and the clipboard. Values live on the current engine; the app and the backend set them.
//
// OpenURL never starts a shell: every link is recorded and handed to the opener the backend plugs in (the
// SDL backend's system call); with none, it is only recorded.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/device/RuntimePlatform.h"

namespace host {

class Application {
public:
    static std::string version();
    static void SetVersion(std::string version);
    static int versionCode();
    static void SetVersionCode(int code);
    // The package identifier ("com.example.game").
    static std::string identifier();
    static void SetIdentifier(std::string identifier);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    // Asks the engine to stop after this frame.
    static void Quit(int exitCode = 0);
    // From the quit request on.
    static bool isQuitting();

    static void OpenURL(const std::string& url);
    using UrlOpener = std::function<void(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // Every link asked for, in order.
    static const std::vector<std::string>& openedUrls();

    // The clipboard; in memory unless the backend plugs in the system's.
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);
    struct Clipboard {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };
    static void SetClipboard(Clipboard clipboard);

    // Seconds since the device booted, deep sleep included (the engine's clock).
    static double timeSinceBoot();
};

}  // namespace host
