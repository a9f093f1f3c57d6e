#pragma once
// IOSSDKManager: the entry points of the native iOS channel SDK, which this build does not have. Each
// entry point here stands in for it: it records its call ("VeySdkShowVideo(data)") and answers a fixed
// value (a test may set another). The cloud key-value store keeps what is stored in it.
// Instance() makes the object "IOSSDKManager" with the receiver (IosStageCallBack), both kept across loads.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"

namespace VeySDK {

class IOSSDKManager : public host::Behaviour {
public:
    // None only without a running engine.
    static IOSSDKManager* Instance();

    // ---- the fixed answers ----
    bool intersFlag = false, rewardVideoFlag = false, nativeFlag = false, floatIconFlag = false;
    bool splashFlag = false, bannerFlag = false, singleGame = true, customSwitch = false;
    int channelValue = 1;
    int result = 0;
    std::int64_t newTime = 0;
    std::map<std::string, std::string> iCloud;  // the key-value store

    std::vector<std::string> calls;

    // ---- entry points ----
    void VeySDKInit();
    void VeySDKLogin();
    void VeySDKLogOut();
    void VeySDKSwitchAccount();
    void submitExtraData(const std::string& json);
    void VeyExitSDK();
    void VeySDKPay(const std::string& json);
    void VeySetPropDeliveredComplete(const std::string& orderId);
    void exchangeGiftbag(const std::string& code);
    void VeyShowSplash(const std::string& data);
    bool GetSplashFlag();
    void VeySdkShowBanner(const std::string& position);
    void VeySdkHiddenBanner();
    bool GetBannerFlag();
    bool GetIntersFlag();
    void VeySdkShowInters(const std::string& data);
    bool GetRewradVideoFlag();
    void VeySdkShowVideo(const std::string& data);
    void ShowHiddenVideo(const std::string& data);
    bool GetNativeFlag();
    void ShowBigNative(const std::string& data);
    void HiddenBigNative();
    void ShowNativeAd(const std::string& text);
    void HiddenNativeAd();
    bool GetFloatIconFlag();
    void VeyShowFloatIcon(float x, float y, const std::string& data);
    void VeySdkHideFloatIcon();
    void VeyShowNativeLucency(float x, float y, const std::string& data);
    void VeySdkHideNativeLucency();
    void GameCenterMutualPush();
    void GameOverMutualPush();
    void HiddenMutualPush();
    void CrossPushAction(int type);
    void SetUpKeyValueICloudStoreWithKey(const std::string& key, const std::string& value);
    // The stored value, "" when none.
    std::string GetKeyValueICloudStoreWithKey(const std::string& key);
    void reportCustomEvents(const std::string& eventId, const std::string& json);
    void UmRegisterEvent(const std::string& event);
    void SetUserProperty(const std::string& param);
    void getVeyGameData(const std::string& version);
    void VeyGetBlockedWords(const std::string& words);
    int VeyRequestChannelValue();
    bool isSingleGame();
    bool GetCustomSwitch();
    void openforum();
    std::int64_t getNewTime();
    int GetResult(int index);
    void ShowAchievementUI();
    void SetAchievementProgress(const std::string& achievementId, float progress);
    void HideAchievementUI();
    void ShowLeaderboards();
    void SetLeaderboardsProgress(const std::string& rankingId, float progress);
    void HideLeaderboards();
    void CopyCommentContent();
    void GameCenter();
    void OpenURL(const std::string& url);
    void ShowRating(const std::string& appId);
    void LocalPushMessage(const std::string& fireDate, const std::string& alertBody, bool isRepeatDay);
    void CleanNotification();

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace VeySDK
