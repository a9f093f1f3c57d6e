#pragma once
// VeySDKInterfaceDefault: the simulator back end, for builds without a channel SDK. Every request writes
// a log line; the player logs in and out at once (the only answers through the result delegates); the
// availability queries answer at once; ads are not shown but announced on the event bus, where the
// placeholder canvases (UiCanvas_*) show themselves, and closing the rewarded one earns the reward.
// Purchases and gift codes are only logged: no result ever comes.
//
// CrossPushAction, getNewTime, requestDeviceID and OpenURL raise the not-implemented error.
//
// When made it makes the placeholders once for the process, on a kept object with a Helper, so that they
// exist in every scene while it is selected. A rewarded video with no rewarded placeholder alive is
// answered not earned at once (one error line), so the paused game does not stay paused.

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

namespace VeySDK {

class VeySDKInterfaceDefault : public VEYSDKInterfaceManager {
public:
    VeySDKInterfaceDefault();

    void Login() override;
    void Logout() override;
    void switchAccount() override;
    void submitExtraData(const VEYUserExtraData& userExtraData) override;
    void Exit() override;
    void Pay(const VEYPayParams& payParams) override;
    void SetPropDeliveredComplete(const std::string& orderId) override;
    void Gift(const std::string& code) override;

    void ShowSplash(const std::string& data) override;
    void ShowBanner(const std::string& position, const std::string& data) override;
    void HideBanner() override;
    bool getIntersFlag() override { return true; }
    void ShowInters(const std::string& data) override;
    bool getVideoFlag() override { return true; }
    void ShowReward(const std::string& data) override;
    bool getHiddenVideoFlag() override { return true; }
    void ShowHiddenVideo(const std::string& data) override;
    bool getBigNativeFlag() override { return true; }
    void showBigNative(const std::string& data) override;
    void hideBigNative() override;
    bool getFloatIconFlag() override { return false; }
    void ShowFloatIcon(float posx, float posy, const std::string& data) override;
    void HideFloatIcon() override;
    bool getNativeLucencyFlag() override { return false; }
    void ShowNativeLucency(float posx, float posy, const std::string& data) override;
    void HideNativeLucency() override;
    void CentermutualPush(int valueType) override;
    void CrossPushAction(int type) override;

    void setGameArchive(const std::string& GameArchiveVersion, const std::string& data) override;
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
    int requestChannelValue() override { return 0; }
    bool isSingleGame() override { return true; }
    bool getCustomSwitch() override { return false; }
    void Openforum() override;
    std::int64_t getNewTime() override;

    void OpenMoreGame() override;
    bool isSupportExit() override { return true; }
    void setVibrator(std::int64_t vibratorTime) override;
    void ShowAchievementUI() override {}
    void SetAchievementProgress(const std::string&, float) override {}
    void HideAchievementUI() override {}
    void ShowLeaderboards() override {}
    void SetLeaderboardsProgress(const std::string&, float) override {}
    void HideLeaderboards() override {}
};

}  // namespace VeySDK
