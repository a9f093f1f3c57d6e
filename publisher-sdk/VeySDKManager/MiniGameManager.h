#pragma once
// MiniGameManager: the back end of mini-game channels. It holds the platform's own back end, made once by
// the build's channel (a class looked up by name, such as "TiTokInterfaceMini"; the simulator for any
// channel without one, or when that class is missing or is no VeySDKInterface), and forwards the channel
// operations to it.
//
// Analytics go to VeySDK::AnalyticsManager instead; the channel id, single-game flag and custom switch come
// from MiniSDKConfig and QdnControl. The platform extras (more games, vibration, achievements, rating...)
// keep their do-nothing defaults, requestDeviceID and OpenURL raise the not-implemented error, and
// getNewTime is UTC milliseconds since 1970.
//
// Results are raised on this object, the selected back end, where the facade installs its handlers: the
// inner back end's own delegates are never set here.

#include <memory>

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

class MiniGameManager : public VEYSDKInterfaceManager {
public:
    MiniGameManager();

    // The class name of a channel's own back end, or null for a channel that has none.
    static const char* InnerClassFor(int channel);
    VeySDK::VeySDKInterface& inner() { return *_interface; }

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
    bool getNativeLucencyFlag() override;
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
    void setUserSetOnce(const std::string& param) override;
    void setTrackUserAdd(const std::string& param) override;
    void showProtocol() override;
    void showUserAgreement() override;
    void getGameObbRes(const std::string& version) override;
    void getBlockedWords(const std::string& words) override;
    int requestChannelValue() override;
    bool isSingleGame() override;
    bool getCustomSwitch() override;
    void Openforum() override;
    std::int64_t getNewTime() override;

    void CreateShortcut(BoolAction csCallback) override;
    void FollowUserProfile(BoolAction csCallback) override;
    void showGridGame(int type, int sizeType, int top, int left, Action Show, Action Close, TextAction Error,
                      Action Click) override;
    void hideGridGame(int type) override;
    void startVRecorder(int maxtime, TextAction onSuccess, FailAction onFail) override;
    void stopVRecorder(TextAction onSuccess, FailAction onFail) override;
    void shareVRecorder(std::function<void(const nlohmann::json&)> onSuccess, TextAction onFail) override;
    void showSideBar(Action onSuccess, FailAction onFail) override;
    void kspayDiscount(std::function<void(bool, const std::string&)> callback) override;

    // The platform extras, requestDeviceID and OpenURL are not forwarded: the inherited answers stand.

private:
    std::unique_ptr<VeySDK::VeySDKInterface> _interface;
};
