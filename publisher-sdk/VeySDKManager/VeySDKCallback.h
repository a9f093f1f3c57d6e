#pragma once
// VeySDKCallback: the receiver of what the channel SDK in the Android activity reports, on the object
// "VeyReceive" that scene loads leave alone. The native side delivers a JSON envelope {"type", "msg"} to
// its message "recieveMessageFromAndroid"; the host runs it on the main thread, one at a time. Dowork
// writes each message to the log and turns it into the result delegate of its type (FromAndroid) on the
// selected back end. Types 2 and 9 also set and clear the facade's IsLogin, before the delegate runs.
//
// Each handler reads the selected back end anew and raises whatever is installed there at that moment;
// without a handler nothing happens. A malformed envelope or payload is dropped with one error line.

#include <string>

#include "host/core/Behaviour.h"
#include "publisher-sdk/VeySDKManager/AdParams.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterface.h"

class VeySDKCallback : public host::Behaviour {
public:
    static constexpr const char* kObjectName = "VeyReceive";
    static constexpr const char* kMessageName = "recieveMessageFromAndroid";

    // Makes the receiver object unless one lives already.
    static VeySDKCallback* InitCallback();

    // The entry the native side calls: reads the envelope and hands it to Dowork.
    void recieveMessageFromAndroid(const std::string& text);
    // Logs "Stage ======== VSYSDK ======== 回调  type<type>  msg:<payload>" (the login data of types 2
    // and 10 may hold a session token, so only its length is written), then dispatches.
    void Dowork(int type, const std::string& msg);

    // ---- one per result ----
    void OnInitSDKSuccessful();
    void OnInitSDKFail();
    void OnLoginSuccess(const std::string& msg);
    void OnLoginFail();
    void OnLoginOut();
    void OnSwitchAccount(const std::string& msg);
    void OnPayResult(int code, const std::string& productId, const std::string& orderId);
    void OnRedeemResult(int propNumber, const std::string& propType, const std::string& message,
                        const std::string& listdata);
    void OnResourceResult(const std::string& msg);
    void OnRewardVideo(const std::string& code);
    // Raises OnGameArchiveResult.
    void OnGetGameArchiveSuccessful(const std::string& msg);
    void OnBlockedWordsResult(bool reqSuccess, bool isContain);
    void OnThirdPartyResult(const std::string& msg);
    // Routed by adType: 1 splash, 2 banner, 3 interstitial, 4 video, 5 big native, 6 float icon,
    // 7 native lucency; any other reaches nobody.
    void OnAdStatusResult(const VeySDK::AdParams& adParams);
    // The routing of OnAdStatusResult, for the other native receivers: the back end's delegate of the
    // record's kind, when one is installed.
    static void RouteAdStatus(VeySDK::VeySDKInterface& backEnd, const VeySDK::AdParams& adParams);

protected:
    // Registers the message the native side calls.
    void Awake() override;
};
