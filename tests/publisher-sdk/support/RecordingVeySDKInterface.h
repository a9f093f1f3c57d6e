/*
 * Turns calls made through the channel interface into text, so that a test can compare them in
 * order with expected strings. Requests append a line to one list through Record, while
 * value-returning queries read public fields and leave no line. InstallUnderFacade wires an
 * instance below VeySDKManager and hands back a pointer for inspecting that list and changing
 * those fields. Apart from the hook in ShowReward, requests finish once recorded, so a result
 * reaches the game only when a test or a derived class produces it.
 */
#pragma once
// A channel back end that records every request as one line ("ShowReward(data)") and answers queries from
// settable fields, for tests of the facade and of the game code above it. A test makes it answer by
// raising the result delegates itself, or by setting an answer to run inside a call (onShowReward).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK::testing {

class RecordingVeySDKInterface : public VEYSDKInterfaceManager {
public:
    // In call order, and nothing here clears it, so a test that checks one phase must empty the
    // list itself or look only at the tail.
    std::vector<std::string> calls;

    // Read afresh on each query, so a change in the middle of a test shows at the next query. They
    // start true, which lets code that asks for availability first go on to the show request.
    bool intersFlag = true, videoFlag = true, hiddenVideoFlag = true, bigNativeFlag = true;
    bool floatIconFlag = true, nativeLucencyFlag = true;
    int channelValue = 7;
    std::string deviceId = "device-1";
    bool singleGame = true, customSwitch = true, supportExit = true;
    // Too large for 32 bits, so a caller that narrows the time on its way up ends with a different
    // number.
    std::int64_t newTime = 1700000000000;
    // Runs inside ShowReward, after the call is recorded (an answer during the show).
    std::function<void()> onShowReward;

    // Public, so derived back ends and tests can add lines of their own to the same ordered list.
    void Record(std::string line) { calls.push_back(std::move(line)); }

    // A new one made the process's back end, and the facade made over it; the new one.
    static RecordingVeySDKInterface* InstallUnderFacade() {
        // The raw pointer is taken before the move, since ownership then leaves this function. The
        // returned pointer owns nothing and must not be used once the back end has been replaced
        // or reset.
        auto backEnd = std::make_unique<RecordingVeySDKInterface>();
        RecordingVeySDKInterface* made = backEnd.get();
        VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDKManager::Instance();
        return made;
    }

    void Login() override { Record("Login"); }
    void Logout() override { Record("Logout"); }
    void switchAccount() override { Record("switchAccount"); }
    // The whole structure goes in as JSON, so one string comparison covers every field that ToJson
    // writes.
    void submitExtraData(const VEYUserExtraData& d) override { Record("submitExtraData(" + d.ToJson().dump() + ")"); }
    void Exit() override { Record("Exit"); }
    // An absent product id gives "Pay(<unset>)" and an empty one "Pay()", which keeps the two
    // cases apart in the list.
    void Pay(const VEYPayParams& p) override { Record("Pay(" + p.productId.value_or("<unset>") + ")"); }
    void SetPropDeliveredComplete(const std::string& orderId) override { Record("SetPropDeliveredComplete(" + orderId + ")"); }
    void Gift(const std::string& code) override { Record("Gift(" + code + ")"); }

    void ShowSplash(const std::string& data) override { Record("ShowSplash(" + data + ")"); }
    // Arguments are joined by a bare comma with no escaping, and an empty one still leaves its
    // comma: position "0" with no data gives "ShowBanner(0,)".
    void ShowBanner(const std::string& position, const std::string& data) override {
        Record("ShowBanner(" + position + "," + data + ")");
    }
    void HideBanner() override { Record("HideBanner"); }
    bool getIntersFlag() override { return intersFlag; }
    void ShowInters(const std::string& data) override { Record("ShowInters(" + data + ")"); }
    bool getVideoFlag() override { return videoFlag; }
    void ShowReward(const std::string& data) override {
        Record("ShowReward(" + data + ")");
        // Runs before ShowReward returns, so the caller sees the answer while still inside its own
        // show call. The test guards against calling an empty std::function, which would throw.
        if (onShowReward) onShowReward();
    }
    bool getHiddenVideoFlag() override { return hiddenVideoFlag; }
    void ShowHiddenVideo(const std::string& data) override { Record("ShowHiddenVideo(" + data + ")"); }
    bool getBigNativeFlag() override { return bigNativeFlag; }
    void showBigNative(const std::string& data) override { Record("showBigNative(" + data + ")"); }
    void hideBigNative() override { Record("hideBigNative"); }
    bool getFloatIconFlag() override { return floatIconFlag; }
    // Coordinates go through Number to keep the text short: 0.7, 0.3 and empty data give
    // "ShowFloatIcon(0.7,0.3,)".
    void ShowFloatIcon(float x, float y, const std::string& data) override {
        Record("ShowFloatIcon(" + Number(x) + "," + Number(y) + "," + data + ")");
    }
    void HideFloatIcon() override { Record("HideFloatIcon"); }
    bool getNativeLucencyFlag() override { return nativeLucencyFlag; }
    void ShowNativeLucency(float x, float y, const std::string& data) override {
        Record("ShowNativeLucency(" + Number(x) + "," + Number(y) + "," + data + ")");
    }
    void HideNativeLucency() override { Record("HideNativeLucency"); }
    void CentermutualPush(int valueType) override { Record("CentermutualPush(" + std::to_string(valueType) + ")"); }
    void CrossPushAction(int type) override { Record("CrossPushAction(" + std::to_string(type) + ")"); }

    void setGameArchive(const std::string& id, const std::string& data) override { Record("setGameArchive(" + id + "," + data + ")"); }
    void getGameArchive(const std::string& id) override { Record("getGameArchive(" + id + ")"); }
    void ClearGameArchive(const std::string& id) override { Record("ClearGameArchive(" + id + ")"); }
    void UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) override {
        Record("UmCustomEvent(" + eventId + "," + eventData.value_or("<none>") + ")");
    }
    void UmRegisterEvent(const std::string& eventdata) override { Record("UmRegisterEvent(" + eventdata + ")"); }
    void setUserProperty(const std::string& p) override { Record("setUserProperty(" + p + ")"); }
    void setUserSetOnce(const std::string& p) override { Record("setUserSetOnce(" + p + ")"); }
    void setTrackUserAdd(const std::string& p) override { Record("setTrackUserAdd(" + p + ")"); }
    void showProtocol() override { Record("showProtocol"); }
    void showUserAgreement() override { Record("showUserAgreement"); }
    void getGameObbRes(const std::string& version) override { Record("getGameObbRes(" + version + ")"); }
    void getBlockedWords(const std::string& words) override { Record("getBlockedWords(" + words + ")"); }
    int requestChannelValue() override { return channelValue; }
    std::string requestDeviceID() override { return deviceId; }
    bool isSingleGame() override { return singleGame; }
    bool getCustomSwitch() override { return customSwitch; }
    void Openforum() override { Record("Openforum"); }
    std::int64_t getNewTime() override { return newTime; }

    void OpenMoreGame() override { Record("OpenMoreGame"); }
    bool isSupportExit() override { return supportExit; }
    void setVibrator(std::int64_t ms) override { Record("setVibrator(" + std::to_string(ms) + ")"); }
    void updateApk() override { Record("updateApk"); }
    void callSpecialFinc(const std::string& funname, const std::optional<std::string>& json) override {
        Record("callSpecialFinc(" + funname + "," + json.value_or("<none>") + ")");
    }
    void Rate(const std::string& appId) override { Record("Rate(" + appId + ")"); }

private:
    // std::to_string writes six decimals, so trailing zeros are cut and then a point left at the
    // end: 0.7 goes from "0.700000" to "0.7", and 100 from "100.000000" through "100." to "100".
    // The zeros of a whole number survive because the cut stops at the point.
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};

}  // namespace VeySDK::testing
