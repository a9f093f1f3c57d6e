#pragma once
// An engine test that starts and ends with the SDK's process-wide state forgotten: no facade, no back
// end, the built-in class registry, no analytics back end, a desktop platform.

#include <memory>

#include "host/device/Application.h"
#include "host/render/Screen.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "tests/support/EngineTest.h"

namespace VeySDK::testing {

class SdkTest : public host::testing::EngineTest {
public:
    SdkTest() { Forget(); }
    ~SdkTest() override {
        Forget();
        engine.reset();
    }

    // The facade over a recording back end.
    VeySDKManager* FacadeOnFake() {
        auto made = std::make_unique<RecordingVeySDKInterface>();
        fake = made.get();
        VeySDKManager::ResetForTests(std::move(made));
        return VeySDKManager::Instance();
    }
    // The build setting as the app makes it.
    static GameSetting* Setting(GameSetting::ChannelType channel,
                                GameSetting::AnalyticsType analytics = GameSetting::AnalyticsType::NoAnalytics) {
        return GameSetting::CreateKept(channel, analytics);
    }
    float timeScale() const { return engine->time().timeScale; }

    RecordingVeySDKInterface* fake = nullptr;

private:
    static void Forget() {
        VeySDKManager::ResetForTests();
        ClassRegistry::Instance().ResetForTests();
        AnalyticsManager::Instance().ResetForTests();
        host::Application::SetPlatform(host::RuntimePlatform::LinuxPlayer);
    }
};

}  // namespace VeySDK::testing
