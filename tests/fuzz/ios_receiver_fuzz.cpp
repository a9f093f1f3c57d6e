// A text the native iOS channel SDK hands to the receiver. The first byte picks the method (a pay
// result, a gift-code answer, an ad status, a delivered-props line), the rest is the text. A text is
// either passed on or dropped with one error line, never both.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "publisher-sdk/IOS/IOSSDKManager.h"
#include "publisher-sdk/IOS/IosStageCallBack.h"
#include "publisher-sdk/IOS/VeySDKInterfaceIOS.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace {
int raised = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    // Never torn down: objects outlive it in no order that static destruction could keep.
    static host::Engine& engine = *new host::Engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    static VeySDK::IosStageCallBack* receiver = [] {
        auto backEnd = std::make_unique<VeySDK::VeySDKInterfaceIOS>();
        auto count = [](auto&&...) { ++raised; };
        backEnd->OnPayResult = count;
        backEnd->OnRedeemResult = count;
        backEnd->OnSplashResult = backEnd->OnBannerResult = backEnd->OnIntersResult = backEnd->OnVideoResult = count;
        backEnd->OnNativeResult = backEnd->OnFloatIconResult = backEnd->OnNativeLucencyResult = count;
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDK::IOSSDKManager::Instance();
        engine.Step(1.0 / 60);
        return VeySDK::IosStageCallBack::InitCallback();
    }();
    if (size == 0) return 0;
    quiet->Clear();
    raised = 0;

    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: receiver->PayCallBack(text); break;
        case 1: receiver->OnRedeemResult(text); break;
        case 2: receiver->OnAdStatusResult(text); break;
        default: receiver->SendPropsCallBack(text); break;
    }
    const std::size_t errors = quiet->Texts(host::LogType::Error).size();
    if (errors > 1 || (errors == 1 && raised != 0) || raised > 1) __builtin_trap();
    return 0;
}
