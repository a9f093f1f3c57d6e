/*
 * Gives each pure virtual operation that VeySDKInterface itself declares an override, so a
 * concrete back end can derive from this class and override just the operations its channel
 * serves. A call through a VeySDKInterface reference reaches the most derived override, or the one
 * declared here when the back end has none. The class adds no fields; the delegates that carry the
 * results are inherited from the interface.
 */
#pragma once
// VEYSDKInterfaceManager: the base of every concrete channel back end. Each operation a back end does not
// serve raises host::NotImplementedException and does nothing else; the game calls none of them.

#include "publisher-sdk/VeySDKManager/VeySDKInterface.h"

class VEYSDKInterfaceManager : public VeySDK::VeySDKInterface {
public:
    void Login() override;
    void Logout() override;
    void switchAccount() override;
    void submitExtraData(const VEYUserExtraData& userExtraData) override;
    void Exit() override;
    // Takes a reference, so an absent order cannot be expressed through this signature; a back end
    // that accepts one needs its own overload, as VeySDKInterfaceAndroid has with std::optional.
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
    std::string requestDeviceID() override;
    bool isSingleGame() override;
    bool getCustomSwitch() override;
    void Openforum() override;
    std::int64_t getNewTime() override;
    // Unlike the overrides above, this one replaces a body that is empty in VeySDKInterface, not a
    // pure virtual one. Without it, a back end that does not serve the operation would silently
    // ignore the address.
    void OpenURL(const std::string& urlStr) override;
};
