#pragma once
// AnalyticsInterfaceManager: the base of analytics back ends; what one does not serve raises
// host::NotImplementedException.

#include "publisher-sdk/VeySDKManager/AnalyticsInterface.h"

class AnalyticsInterfaceManager : public AnalyticsInterface {
public:
    void Init() override;
    void setRegister(const std::string& text) override;
    void Login(const std::string& text) override;
    void Pay(const VEYPayParams& payParams) override;
    void setCustom(const std::string& eventId, const std::string& eventData) override;
    void TrackAdEvent(const VeySDK::AdParams& adParams) override;
    void setUserProperty(const std::string& user) override;
    void setUserSetOnce(const std::string& user) override;
    void setTrackUserAdd(const std::string& user) override;
};
