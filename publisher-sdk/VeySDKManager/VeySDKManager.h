#pragma once
// VeySDKManager: the game's one door to the channel SDK (login, purchases, ads, analytics events, codes,
// cloud archives, queries and platform extras). It owns nothing of the channel: every operation forwards
// to the back end chosen once per process from GameSetting (_veySDKInterface), after installing a closure
// on the matching result delegate that turns the raw answer into the caller's callbacks. A later call of
// the same kind replaces the earlier closure, so an unanswered call's callbacks are dropped.
//
//   VeySDKManager::Instance()->ShowReward([] { Grant(); }, [] { Sorry(); });
//
// While a rewarded video plays the game's time scale is 0; the reward answer (or the video failing or
// closing) sets it back to 1; a back end that throws instead of starting the video gets the earlier time
// scale back before the exception goes on to the caller. On Android the back key and the home key also send Exit.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Behaviour.h"
#include "publisher-sdk/VeySDKManager/AdCallbacks.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterface.h"

namespace VeySDK {

class VeySDKManager : public host::Behaviour {
public:
    using Callback = std::function<void()>;
    using AdCallbacks = VeySDK::AdCallbacks;
    // Event parameters, sent in this order.
    using EventData = std::vector<std::pair<std::string, std::string>>;

    static inline const std::string VeySdkVersion = "1.7.0";
    static inline const std::string VeySdkMiniVersion = "1.0.6";

    // The facade, made on first use on the object "VeySDKManager" (kept across loads) together with the
    // native receiver. None only while the engine shuts down. Valid for the current frame.
    static VeySDKManager* Instance();
    // The back end of this process, chosen on first use: NoAd builds get VeySDKInterfaceNoAd, TiKTok
    // builds MiniGameManager, every other channel VeySDKInterfaceAndroid. Logs
    // "VeySDKInterface:<class>" at every read.
    static VeySDKInterface& _veySDKInterface();
    // The back end's class name for a channel.
    static const char* BackEndClassFor(int channel);

    // Forgets the facade and the back end, or installs the given back end. For tests only.
    static void ResetForTests(std::unique_ptr<VeySDKInterface> backEnd = nullptr);

    bool IsLogin = false;
    std::string splashData, bannerData, intersData, rewardData, hidenVideoData, bigNativeData, floatIconData,
        nativeLucencyData;

    int getWidth() const;
    int getHeight() const;

    // ---- account ----
    void Login();
    void LogOut();
    void SwitchAccount();
    void submitExtraData(const VEYUserExtraData& userExtraData);
    void Exit();

    // ---- purchases and codes ----
    // Logged out: only a login request; the caller asks again after it. The result reaches whatever
    // handler OnPayResult holds.
    void Pay(const VEYPayParams& payParams);
    // Pay with callbacks that receive the record with the result's product and order ids. It becomes the
    // one OnPayResult handler, replacing the game's own: later pay results reach nobody else. For the SDK
    // demo only.
    void PayCall(const VEYPayParams& payParams, std::function<void(const VEYPayParams&)> Sucess,
                 std::function<void(const VEYPayParams&)> Fail);
    void SetPropDeliveredComplete(const std::string& orderId);
    void GetGift(const std::string& code);

    // ---- ads: the overloads with data keep it for the next show of that kind that reaches the back end ----
    void ShowSplash(std::string data, AdCallbacks c);
    void ShowSplash(AdCallbacks c = {});
    void ShowBanners(std::string position, std::string data, AdCallbacks c);
    void ShowBanner(std::string position, AdCallbacks c = {});
    void HidenBanner();
    void ShowInters(std::string data, AdCallbacks c);
    void ShowInters(AdCallbacks c = {});
    void ShowReward(std::string data, Callback success, Callback fail, AdCallbacks c = {});
    void ShowReward(Callback success, Callback fail, AdCallbacks c = {});
    void ShowHidenVideo(std::string data, Callback success, Callback fail, AdCallbacks c = {});
    void ShowHidenVideo(Callback success, Callback fail, AdCallbacks c = {});
    void ShowBigNative(std::string data, AdCallbacks c);
    void ShowBigNative(AdCallbacks c = {});
    void HidenBigNative();
    void ShowFloatIcon(float x, float y, std::string data, AdCallbacks c);
    void ShowFloatIcon(float x, float y, AdCallbacks c = {});
    void HidenFloatIcon();
    void ShowNativeLucency(float x, float y, std::string data, AdCallbacks c);
    void ShowNativeLucency(float x, float y, AdCallbacks c = {});
    void HideNativeLucency();
    bool IsInterFlag();
    bool IsVideoFlag();
    bool IsHiddenVideoFlag();
    bool IsBigNativeFlag();
    bool getFloatIconFlag();
    bool getNativeLucencyFlag();

    // ---- analytics ----
    void UmCustomeEvent(const std::string& eventId);
    // Data: {eventId: label}.
    void UmCustomeEvents(const std::string& eventId, const std::string& label);
    void UmCustomeEventDictionary(const std::string& eventId, const EventData& eventData);
    void SetUserProperty(const std::string& param);
    void setUserSetOnce(const std::string& param);
    void setTrackUserAdd(const std::string& param);

    // ---- archives, resources and queries: the callback gets the answer's "gameArchive" text ----
    void SetGameArchive(const std::string& id, const std::string& data, std::function<void(const std::string&)> callback);
    void GetGameArchive(const std::string& id, std::function<void(const std::string&)> callback);
    void ClearGameArchive(const std::string& id, std::function<void(const std::string&)> callback);
    void getGameObbRes(const std::string& version, std::function<void(const std::string&)> callback);
    // An empty text asks about "default".
    void GetBlockedWords(const std::string& str, std::function<void(bool reqSuccess, bool isContain)> callback);
    int RequestChannelValue();
    std::string RequestDeviceID();
    bool isSingleGame();
    bool getCustomSwitch();
    std::int64_t getNewTime();
    bool isSupportExit();

    // ---- cross promotion, pages and extras ----
    void SelectmutualPush();
    void CentermutualPush();
    void HiddenMutualPush();
    void CrossPushAction(int type);
    void showProtocol();
    void showUserAgreement();
    void setOpenforum();
    void OpenMoreGame();
    void updateApk();
    void setVibrator(std::int64_t milliseconds);
    // json: a text, or none.
    void callSpecialFinc(const std::string& funname, const std::optional<std::string>& json);
    void ShowAchievementUI();
    void SetAchievementProgress(const std::string& achievementId, float progress);
    void HideAchievementUI();
    void ShowLeaderboards();
    void SetLeaderboardsProgress(const std::string& rankingId, float progress);
    void HideLeaderboards();
    void Rate(const std::string& appId);
    void CopyCommentContent();
    void GameCenter();
    void OpenURL(const std::string& urlStr);
    void CreateShortcut(VeySDKInterface::BoolAction csCallback);
    void FollowUserProfile(VeySDKInterface::BoolAction csCallback);
    void showGridGame(int type, int sizeType, int top, int left, Callback Show, Callback Close,
                      VeySDKInterface::TextAction Error, Callback Click);
    void hideGridGame(int type);
    void startVRecorder(int maxtime, VeySDKInterface::TextAction onSuccess, VeySDKInterface::FailAction onFail);
    void stopVRecorder(VeySDKInterface::TextAction onSuccess, VeySDKInterface::FailAction onFail);
    void shareVRecorder(std::function<void(const nlohmann::json&)> onSuccess, VeySDKInterface::TextAction onFail);
    void showSideBar(Callback onSuccess, VeySDKInterface::FailAction onFail);
    void kspayDiscount(std::function<void(bool, const std::string&)> callback);

protected:
    void Update() override;
    // The application quits with the facade.
    void OnDestroy() override;

private:
    static void SendEvent(const std::string& eventId, const nlohmann::ordered_json& data);
    static VeySDKInterface::TextAction ArchiveClosure(std::function<void(const std::string&)> callback);
};

}  // namespace VeySDK
