// A reply of the publisher's mini-game server to a log-in, as the client reads it: every reply either signs
// the player in or fails the log-in, once; and the reply as written to the log.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/net/HttpResponse.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    // Never torn down: objects outlive it in no order that static destruction could keep.
    static host::Engine& engine = *new host::Engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    static VeySDK::testing::RecordingVeySDKInterface* fake = VeySDK::testing::RecordingVeySDKInterface::InstallUnderFacade();
    (void)engine;
    static int answers = 0;
    fake->OnLoginSuccess = [](const std::string&) { ++answers; };
    fake->OnLoginFail = [] { ++answers; };

    VeySDK::MiniSDKConfig::ResetForTests();
    VeySDK::MiniSDKConfig::gameType = 2;  // no ad download: nothing leaves the process
    quiet->Clear();
    host::HttpResponse response;
    response.SetStatus(200);
    response.mutableBody().assign(reinterpret_cast<const char*>(data), size);
    const int before = answers;
    VeySDK::VeySDKMiniManager::Instance().OnLoginReply(response);
    if (answers != before + 1) __builtin_trap();  // every reply signs in or fails, exactly once
    VeySDK::VeySDKMiniManager::ForLog(response.body());
    return 0;
}
