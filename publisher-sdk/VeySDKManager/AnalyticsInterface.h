/*
 * Declares the calls that an analytics back end answers. All are pure virtual, so a concrete class
 * overrides each one or inherits the overrides from a base.
 */
#pragma once
// AnalyticsInterface: an analytics back end of the SDK's analytics forwarder (VeySDK::AnalyticsManager),
// made by class name ("VeyGravityEngine").

#include <string>

#include "publisher-sdk/VeySDKManager/AdParams.h"
#include "publisher-sdk/VeySDKManager/NamedClass.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"

// The NamedClass base lets ClassRegistry return a back end without knowing this type;
// AnalyticsManager then gets back to it with a dynamic_cast.
class AnalyticsInterface : public VeySDK::NamedClass {
public:
    virtual void Init() = 0;
    virtual void setRegister(const std::string& text) = 0;
    virtual void Login(const std::string& text) = 0;
    virtual void Pay(const VEYPayParams& payParams) = 0;
    virtual void setCustom(const std::string& eventId, const std::string& eventData) = 0;
    virtual void TrackAdEvent(const VeySDK::AdParams& adParams) = 0;
    virtual void setUserProperty(const std::string& user) = 0;
    virtual void setUserSetOnce(const std::string& user) = 0;
    virtual void setTrackUserAdd(const std::string& user) = 0;
};
