#pragma once
// VeySDKInterfaceIOS: the back end of an iOS build, mapping each request to its entry point of the
// native iOS channel SDK (IOSSDKManager); answers come back through IosStageCallBack. No build selects it
// yet: an iOS build would also need the back-end selection to make it.
//
// Pay runs the Android bridge's checks and lines; requestDeviceID keeps the not-implemented error.

#include <optional>

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

namespace VeySDK {

class IOSSDKManager;

class VeySDKInterfaceIOS : public VEYSDKInterfaceManager {
public:
    void Login() override;
    void Logout() override;
    void switchAccount() override;
    void submitExtraData(const VEYUserExtraData& userExtraData) override;
    void Exit() override;
    void Pay(const VEYPayParams& payParams) override;
    // None: "支付失败，支付的信息 VEYPayParams 为空" and OnPayResult(1, "", ""); else Pay of the record.
    void Pay(const std::optional<VEYPayParams>& payParams);
    void SetPropDeliveredComplete(const std::string& orderId) override;
    void Gift(const std::string& code) override;

    void ShowSplash(const std::string& data) override;
    // The data is not passed on.
    void ShowBanner(const std::string& position, const std::string& data) override;
    void HideBanner() override;
    bool getIntersFlag() override;
    void ShowInters(const std::string& data) override;
    bool getVideoFlag() override;
    void ShowReward(const std::string& data) override;
    bool getHiddenVideoFlag() override;
    void ShowHiddenVideo(const std::string& data) override;
    bool getBigNativeFlag() override;
    void showBigNative(const std::string& data) override;
    void hideBigNative() override;
    bool getFloatIconFlag() override;
    void ShowFloatIcon(float posx, float posy, const std::string& data) override;
    void HideFloatIcon() override;
    bool getNativeLucencyFlag() override { return false; }
    void ShowNativeLucency(float posx, float posy, const std::string& data) override;
    void HideNativeLucency() override;
    // 1 the centre push, 2 the game-over push, 3 hides it; any other value nothing.
    void CentermutualPush(int valueType) override;
    void CrossPushAction(int type) override;

    void setGameArchive(const std::string& GameArchiveVersion, const std::string& data) override;
    // Raises OnGameArchiveResult with the stored value at once.
    void getGameArchive(const std::string& GameArchiveVersion) override;
    void ClearGameArchive(const std::string& gameArchiveVersion) override;
    void UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) override;
    void UmRegisterEvent(const std::string& eventdata) override;
    void setUserProperty(const std::string& param) override;
    void setUserSetOnce(const std::string&) override {}
    void setTrackUserAdd(const std::string&) override {}
    void showProtocol() override {}
    void showUserAgreement() override {}
    void getGameObbRes(const std::string& version) override;
    void getBlockedWords(const std::string& words) override;
    int requestChannelValue() override;
    bool isSingleGame() override;
    bool getCustomSwitch() override;
    void Openforum() override;
    std::int64_t getNewTime() override;

    void OpenMoreGame() override;
    bool isSupportExit() override { return true; }
    void setVibrator(std::int64_t vibratorTime) override;
    void ShowAchievementUI() override;
    void SetAchievementProgress(const std::string& achievementId, float progress) override;
    void HideAchievementUI() override;
    void ShowLeaderboards() override;
    void SetLeaderboardsProgress(const std::string& rankingId, float progress) override;
    void HideLeaderboards() override;
    void Rate(const std::string& appId) override;
    void CopyCommentContent() override;
    void GameCenter() override;
    void OpenURL(const std::string& urlStr) override;

private:
    // The entry points; none without a running engine (the request is then dropped).
    static IOSSDKManager* Native();
};

}  // namespace VeySDK
