#pragma once
// AnalyticsManager: the SDK's own analytics forwarder. With the GravityEngine service its back end is the
// class "VeyGravityEngine", looked up by name and tried again at every use until it can be made; without
// it, or while it cannot be made, every call is dropped.

#include <memory>
#include <string>

#include "publisher-sdk/VeySDKManager/AnalyticsInterface.h"
#include "ui-framework/Utils/Singleton.h"

namespace VeySDK {

class AnalyticsManager : public tarn::utils::Singleton<AnalyticsManager> {
public:
    // The back end, or none. A failed attempt writes
    // "VEYSDK AnalyticsManager _analyticsInterface Exception:" and the error.
    AnalyticsInterface* _analyticsInterface();

    void Init();
    void setRegister(const std::string& text);
    void Login(const std::string& text);
    void Pay(const VEYPayParams& payParams);
    void setCustom(const std::string& eventId, const std::string& eventData);
    void TrackAdEvent(const AdParams& adParams);
    void setUserProperty(const std::string& user);
    void setUserSetOnce(const std::string& user);
    void setTrackUserAdd(const std::string& user);

    // Drops the back end. For tests.
    void ResetForTests() { backEnd_.reset(); }

private:
    friend class tarn::utils::Singleton<AnalyticsManager>;
    AnalyticsManager() = default;
    std::unique_ptr<AnalyticsInterface> backEnd_;
};

}  // namespace VeySDK
