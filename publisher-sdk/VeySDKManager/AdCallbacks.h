#pragma once
// AdCallbacks: the status callbacks of one ad show; any may be empty.
//
//   VeySDKManager::Instance()->ShowInters({.onAdShowFailed = [] { Continue(); }});

#include <functional>

namespace VeySDK {

struct AdCallbacks {
    std::function<void()> onAdShowSuccess = {};
    std::function<void()> onAdShowFailed = {};
    std::function<void()> onAdClicked = {};
    std::function<void()> OnAdClosed = {};
};

}  // namespace VeySDK
