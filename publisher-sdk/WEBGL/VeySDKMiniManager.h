#pragma once
// VeySDKMiniManager: the mini-game build's client of the publisher's server. The platform's channel
// integration calls it: login with the platform's log-in data signs the player in, fills MiniSDKConfig and
// answers on the selected back end's OnLoginSuccess / OnLoginFail; then the ad configuration is downloaded
// (or the stored one used) and handed to QdnControl.
//
// Every line it writes starts with TAG. Replies are written with the player's token masked. A reply it
// cannot read is one "Exception-<operation>:" line and changes nothing.

#include <string>

#include "host/net/HttpResponse.h"
#include "ui-framework/Utils/Singleton.h"

namespace VeySDK {

class VeySDKMiniManager : public tarn::utils::Singleton<VeySDKMiniManager> {
public:
    static inline const std::string TAG = "VEYSDK-Mini-SDK:";
    static inline const std::string AdKey = "AdConfigData";
    static inline const std::string orderKey = "VEYORDER";

    void login(const std::string& loginData);
    void getAdConfigToApp();

    // Reply readers, public for the fuzz target: each takes what the transport delivered.
    void OnLoginReply(const host::HttpResponse& response);
    void OnAdConfigReply(const host::HttpResponse& response);

    // A reply body fit for the log: the token members masked, a text that is no JSON only counted.
    static std::string ForLog(const std::string& body);

private:
    friend class tarn::utils::Singleton<VeySDKMiniManager>;
    VeySDKMiniManager() = default;
};

}  // namespace VeySDK
