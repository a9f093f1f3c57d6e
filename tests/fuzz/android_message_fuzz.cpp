// A message from the channel SDK in the Android activity, as the receiver takes it: the whole input is
// the envelope text. A message is either passed on or dropped with one error line, never both, and
// nothing reaches a delegate for a malformed one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "publisher-sdk/VeySDKManager/VeySDKCallback.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace {

int raised = 0;

void Listen(VeySDK::VeySDKInterface& b) {
    auto count = [](auto&&...) { ++raised; };
    b.OnInitSDKSuccessful = count;
    b.OnInitSDKFail = count;
    b.OnLoginSuccess = count;
    b.OnLoginFail = count;
    b.OnLoginOut = count;
    b.OnSwitchAccount = count;
    b.OnPayResult = count;
    b.OnRedeemResult = count;
    b.OnResourceResult = count;
    b.OnGameArchiveResult = count;
    b.OnBlockedWordsResult = count;
    b.OnThirdPartyResult = count;
    b.OnRewardVideo = count;
    b.OnSplashResult = count;
    b.OnBannerResult = count;
    b.OnIntersResult = count;
    b.OnVideoResult = count;
    b.OnNativeResult = count;
    b.OnFloatIconResult = count;
    b.OnNativeLucencyResult = count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    // Never torn down: objects outlive it in no order that static destruction could keep.
    static host::Engine& engine = *new host::Engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    static VeySDKCallback* receiver = [] {
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        Listen(*backEnd);
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDK::VeySDKManager::Instance();
        engine.Step(1.0 / 60);
        return VeySDKCallback::InitCallback();
    }();
    quiet->Clear();
    raised = 0;

    receiver->recieveMessageFromAndroid(std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t errors = quiet->Texts(host::LogType::Error).size();
    if (errors > 1) __builtin_trap();
    if (errors == 1 && raised != 0) __builtin_trap();
    if (raised > 1) __builtin_trap();
    return 0;
}
