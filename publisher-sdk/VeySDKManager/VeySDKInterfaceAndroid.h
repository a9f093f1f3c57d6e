#pragma once
// VeySDKInterfaceAndroid: the back end that carries the facade's requests to the channel SDK inside the
// Android activity. A request that starts something is one message, a code (SendAndroid) and a text,
// through the activity's method "ReciveMessageFromStage"; a question that needs its answer at once is a
// synchronous call of the activity method of the same name. What the channel reports later arrives at
// VeySDKCallback.
//
// A call into the activity that fails (no such method, a wrong signature, an exception on the native
// side) is one error line and nothing else: a query then answers false, 0, 0 or "", which the facade
// reads as "not available". Two requests must not be left hanging when their message cannot go out: a
// purchase then fails at once (OnPayResult(1, the product id, "")), and a rewarded video is answered as
// not earned (OnRewardVideo("0")), which lets the facade resume the game.
//
// OpenURL keeps the not-implemented error of VEYSDKInterfaceManager; the extras the channel does not
// serve here (achievements, leaderboards, Rate, the grid game, the screen recorder, ...) keep the empty
// defaults of VeySDKInterface.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/device/AndroidActivity.h"
#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

class VeySDKInterfaceAndroid : public VEYSDKInterfaceManager {
public:
    // Takes the running engine's activity once, for every call; without an engine every call fails.
    VeySDKInterfaceAndroid();

    // Sends one message: the activity's "ReciveMessageFromStage" with the code and the text. False when
    // it could not be sent (the error line is written).
    bool SendMessageToAndroid(int code, const std::string& text);

    void Login() override;
    void Logout() override;
    void switchAccount() override;
    void submitExtraData(const VEYUserExtraData& userExtraData) override;
    void Exit() override;
    // Refused by checkPayParams: its line, its one failure result, then "支付失败，请检查必传参数是否正确".
    // A reference is never absent; an order that may be missing goes through the overload below.
    void Pay(const VEYPayParams& payParams) override;
    // None: "支付失败，支付的信息 VEYPayParams 为空" and OnPayResult(1, "", ""); else Pay of the record.
    void Pay(const std::optional<VEYPayParams>& payParams);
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
    // The event data, when given and not empty, must be JSON: it goes out as the nested "data" member.
    // Data that is not JSON costs one error line, and nothing is sent.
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

    void OpenMoreGame() override;
    bool isSupportExit() override;
    void setVibrator(std::int64_t vibratorTime) override;
    void updateApk() override;
    // The json text, when given (even empty), goes out as the "data" member.
    void callSpecialFinc(const std::string& funname, const std::optional<std::string>& json) override;

private:
    // Calls a method that returns nothing; false after a failure, which is logged.
    bool SDKCall(const std::string& method, const std::vector<host::AndroidValue>& args);
    // Calls a method that returns T; the empty T after a failure, which is logged.
    template <class T>
    T SDKCall(const std::string& method, const std::vector<host::AndroidValue>& args = {});
    // The activity taken at construction, while it is still the running engine's.
    host::AndroidActivity& Activity() const;
    // Sends the JSON text of the value under the code; false when it cannot be written or sent.
    bool SendJson(int code, const nlohmann::ordered_json& value, const std::string& what);
    static void LogCallFailure(const std::string& method, const std::string& error);
    // Sends a checked order; one that cannot be sent fails at once.
    void Send(const VEYPayParams& payParams);

    host::AndroidActivity* jo = nullptr;
};
