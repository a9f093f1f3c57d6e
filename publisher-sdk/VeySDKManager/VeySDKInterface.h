#pragma once
// VeySDKInterface: a channel back end as the facade (VeySDKManager) sees it. Requests are the virtual
// operations below; results come back later on the result delegates, each holding one handler (installing
// one replaces the previous). Every back end derives from VEYSDKInterfaceManager, which answers what it
// does not serve with host::NotImplementedException.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher-sdk/VeySDKManager/AdParams.h"
#include "publisher-sdk/VeySDKManager/NamedClass.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"
#include "publisher-sdk/VeySDKManager/VEYUserExtraData.h"

namespace VeySDK {

class VeySDKInterface : public NamedClass {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    using AdAction = std::function<void(const AdParams&)>;
    using BoolAction = std::function<void(bool)>;
    using FailAction = std::function<void(int code, const std::string& message)>;

    // ---- result delegates ----
    Action OnInitSDKSuccessful;
    Action OnInitSDKFail;
    TextAction OnLoginSuccess;  // the channel's login data
    Action OnLoginFail;
    Action OnLoginOut;
    TextAction OnSwitchAccount;
    // code 0 paid, 1 failed (or refused parameters)
    std::function<void(int code, const std::string& productId, const std::string& orderId)> OnPayResult;
    // message is "success" when the code was valid
    std::function<void(int propNumber, const std::string& propType, const std::string& message, const std::string& list)>
        OnRedeemResult;
    TextAction OnRedemptionCode;  // a store redemption code's product id
    TextAction OnResourceResult;
    TextAction OnGameArchiveResult;  // JSON with "gameArchive"
    std::function<void(bool reqSuccess, bool isContain)> OnBlockedWordsResult;
    TextAction OnThirdPartyResult;
    AdAction OnSplashResult;
    AdAction OnBannerResult;
    AdAction OnIntersResult;
    TextAction OnRewardVideo;  // "1" reward earned, "0" not
    AdAction OnVideoResult;
    AdAction OnNativeResult;
    AdAction OnFloatIconResult;
    AdAction OnNativeLucencyResult;

    // ---- account and purchases ----
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void switchAccount() = 0;
    virtual void submitExtraData(const VEYUserExtraData& userExtraData) = 0;
    virtual void Exit() = 0;
    virtual void Pay(const VEYPayParams& payParams) = 0;
    virtual void SetPropDeliveredComplete(const std::string& orderId) = 0;
    virtual void Gift(const std::string& code) = 0;

    // ---- ads ----
    virtual void ShowSplash(const std::string& data) = 0;
    virtual void ShowBanner(const std::string& position, const std::string& data) = 0;
    virtual void HideBanner() = 0;
    virtual bool getIntersFlag() = 0;
    virtual void ShowInters(const std::string& data) = 0;
    virtual bool getVideoFlag() = 0;
    virtual void ShowReward(const std::string& data) = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual void ShowHiddenVideo(const std::string& data) = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual void showBigNative(const std::string& data) = 0;
    virtual void hideBigNative() = 0;
    virtual bool getFloatIconFlag() = 0;
    virtual void ShowFloatIcon(float posx, float posy, const std::string& data) = 0;
    virtual void HideFloatIcon() = 0;
    virtual bool getNativeLucencyFlag() = 0;
    virtual void ShowNativeLucency(float posx, float posy, const std::string& data) = 0;
    virtual void HideNativeLucency() = 0;
    // valueType 1 centre, 2 select, 3 hidden
    virtual void CentermutualPush(int valueType) = 0;
    virtual void CrossPushAction(int type) = 0;

    // ---- archives, analytics, pages, queries ----
    virtual void setGameArchive(const std::string& GameArchiveVersion, const std::string& data) = 0;
    virtual void getGameArchive(const std::string& GameArchiveVersion) = 0;
    virtual void ClearGameArchive(const std::string& gameArchiveVersion) = 0;
    // eventData: a JSON object's text, or none
    virtual void UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) = 0;
    virtual void UmRegisterEvent(const std::string& eventdata) = 0;
    virtual void setUserProperty(const std::string& param) = 0;
    virtual void setUserSetOnce(const std::string& param) = 0;
    virtual void setTrackUserAdd(const std::string& param) = 0;
    virtual void showProtocol() = 0;
    virtual void showUserAgreement() = 0;
    virtual void getGameObbRes(const std::string& version) = 0;
    virtual void getBlockedWords(const std::string& words) = 0;
    virtual int requestChannelValue() = 0;
    virtual std::string requestDeviceID() = 0;
    virtual bool isSingleGame() = 0;
    virtual bool getCustomSwitch() = 0;
    virtual void Openforum() = 0;
    virtual std::int64_t getNewTime() = 0;

    // ---- platform extras: nothing by default (isSupportExit false) ----
    virtual void OpenMoreGame() {}
    virtual bool isSupportExit() { return false; }
    virtual void setVibrator(std::int64_t vibratorTime) { (void)vibratorTime; }
    virtual void updateApk() {}
    // json: a text, or none.
    virtual void callSpecialFinc(const std::string& funname, const std::optional<std::string>& json);
    virtual void ShowAchievementUI() {}
    virtual void SetAchievementProgress(const std::string& achievementId, float progress);
    virtual void HideAchievementUI() {}
    virtual void ShowLeaderboards() {}
    virtual void SetLeaderboardsProgress(const std::string& rankingId, float progress);
    virtual void HideLeaderboards() {}
    virtual void Rate(const std::string& appId) { (void)appId; }
    virtual void CopyCommentContent() {}
    virtual void GameCenter() {}
    virtual void OpenURL(const std::string& urlStr) { (void)urlStr; }
    virtual void CreateShortcut(BoolAction csCallback) { (void)csCallback; }
    virtual void FollowUserProfile(BoolAction csCallback) { (void)csCallback; }
    virtual void showGridGame(int type, int sizeType, int top, int left, Action Show, Action Close, TextAction Error,
                              Action Click);
    virtual void hideGridGame(int type) { (void)type; }
    virtual void startVRecorder(int maxtime, TextAction onSuccess, FailAction onFail);
    virtual void stopVRecorder(TextAction onSuccess, FailAction onFail);
    virtual void shareVRecorder(std::function<void(const nlohmann::json&)> onSuccess, TextAction onFail);
    virtual void showSideBar(Action onSuccess, FailAction onFail);
    virtual void kspayDiscount(std::function<void(bool, const std::string&)> callback) { (void)callback; }

    // The purchase parameter check of the native bridges: product id, name and description must be set
    // and not empty. A refusal logs its reason and raises OnPayResult with code 1.
    bool checkPayParams(const VEYPayParams& payParams);
    // The native bridges' checks before an order goes out. An absent record logs
    // "支付失败，支付的信息 VEYPayParams 为空" and raises OnPayResult(1, "", ""); a record checkPayParams
    // refuses also logs "支付失败，请检查必传参数是否正确". False when refused.
    bool checkPayRecord(const VEYPayParams* payParams);
};

}  // namespace VeySDK
