#pragma once
// The publisher SDK over a recording channel back end, for fixtures built on other bases than the glue
// test: the facade logged in and the kept handler object (it starts in the next frame). Analytics events
// and rewarded videos then show in the channel's calls.
//
//   channel = StartRecordingChannel();
//   Frame();

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/GameObject.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace velmo::testing {

// The SDK's process-wide state forgotten: no facade, the built-in class registry, no analytics back end.
inline void ForgetSdk() {
    VeySDK::VeySDKManager::ResetForTests();
    VeySDK::ClassRegistry::Instance().ResetForTests();
    VeySDK::AnalyticsManager::Instance().ResetForTests();
}

inline VeySDK::testing::RecordingVeySDKInterface* StartRecordingChannel() {
    ForgetSdk();
    auto made = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
    VeySDK::testing::RecordingVeySDKInterface* channel = made.get();
    VeySDK::VeySDKManager::ResetForTests(std::move(made));
    VeySDK::VeySDKManager::Instance()->IsLogin = true;
    host::GameObject* go = host::GameObject::Create("VEYSDKHandler");
    host::Object::DontDestroyOnLoad(go);
    go->AddComponent<VEYSDKHandler>();
    return channel;
}

// The analytics events the channel was sent whose call text starts with the event's name.
inline std::vector<std::string> EventsNamed(const VeySDK::testing::RecordingVeySDKInterface* channel,
                                            const std::string& name) {
    std::vector<std::string> events;
    if (!channel) return events;
    for (const std::string& call : channel->calls)
        if (call.rfind("UmCustomEvent(" + name, 0) == 0) events.push_back(call);
    return events;
}

}  // namespace velmo::testing
