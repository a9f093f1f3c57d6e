/*
 * Lets a game run through the facade with no channel behind it, mostly by empty overrides. The
 * availability answers decide which path the facade takes: true lets it go on to the show method,
 * false makes it call onAdShowFailed and stop. Only login, logout and the rewarded video answer
 * through a delegate, so a caller must not wait for the result of another request.
 */
#pragma once
// VeySDKInterfaceNoAd: the back end of desktop and no-ad builds. Login succeeds at once, every rewarded
// video is earned at once (inside the show call), nothing is shown and nothing is paid: Pay does nothing,
// so no pay result ever arrives. requestDeviceID, OpenURL, getNewTime and CrossPushAction raise the
// not-implemented error.

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

class VeySDKInterfaceNoAd : public VEYSDKInterfaceManager {
public:
    void Login() override;
    void Logout() override;
    void switchAccount() override {}
    void submitExtraData(const VEYUserExtraData& userExtraData) override;
    void Exit() override {}
    // After the facade's PayCall neither Sucess nor Fail runs, so game code must not block on a
    // purchase here.
    void Pay(const VEYPayParams&) override {}
    void SetPropDeliveredComplete(const std::string&) override {}
    void Gift(const std::string&) override {}

    void ShowSplash(const std::string&) override {}
    void ShowBanner(const std::string&, const std::string&) override {}
    void HideBanner() override {}
    // True sends the facade on to the empty ShowInters, so none of the show's callbacks run, not
    // even the failure one.
    bool getIntersFlag() override { return true; }
    void ShowInters(const std::string&) override {}
    // Must stay true for the video to be earned: on false the facade shows its toast, runs the
    // fail callback and does not reach ShowReward.
    bool getVideoFlag() override { return true; }
    void ShowReward(const std::string& data) override;
    bool getHiddenVideoFlag() override { return true; }
    void ShowHiddenVideo(const std::string&) override {}
    bool getBigNativeFlag() override { return true; }
    void showBigNative(const std::string&) override {}
    void hideBigNative() override {}
    // False turns a request for the icon into onAdShowFailed at the facade, so the caller gets an
    // answer although the show method is empty.
    bool getFloatIconFlag() override { return false; }
    void ShowFloatIcon(float, float, const std::string&) override {}
    void HideFloatIcon() override {}
    bool getNativeLucencyFlag() override { return false; }
    void ShowNativeLucency(float, float, const std::string&) override {}
    void HideNativeLucency() override {}
    void CentermutualPush(int) override {}
    void CrossPushAction(int type) override;

    void setGameArchive(const std::string&, const std::string&) override {}
    void getGameArchive(const std::string&) override {}
    void ClearGameArchive(const std::string&) override {}
    void UmCustomEvent(const std::string&, const std::optional<std::string>&) override {}
    void UmRegisterEvent(const std::string&) override {}
    void setUserProperty(const std::string&) override {}
    void setUserSetOnce(const std::string&) override {}
    void setTrackUserAdd(const std::string&) override {}
    void showProtocol() override {}
    void showUserAgreement() override {}
    void getGameObbRes(const std::string&) override {}
    void getBlockedWords(const std::string&) override {}
    int requestChannelValue() override { return 0; }
    bool isSingleGame() override { return true; }
    bool getCustomSwitch() override { return false; }
    void Openforum() override {}
    // Throws instead of returning a made-up time, so a caller cannot take a default such as 0 for
    // a real clock value.
    std::int64_t getNewTime() override;

    void OpenMoreGame() override {}
    bool isSupportExit() override { return true; }
    void setVibrator(std::int64_t) override {}
    void ShowAchievementUI() override {}
    void SetAchievementProgress(const std::string&, float) override {}
    void HideAchievementUI() override {}
    void ShowLeaderboards() override {}
    void SetLeaderboardsProgress(const std::string&, float) override {}
    void HideLeaderboards() override {}
};
