/*
 * Answers every analytics call by throwing, so a derived back end overrides just the calls it
 * serves. AnalyticsManager does not catch around a forwarded call, so the exception reaches the
 * caller.
 */
#include "publisher-sdk/VeySDKManager/AnalyticsInterfaceManager.h"

#include "host/core/NotImplementedException.h"

namespace {
// Shared by all nine overrides, so they fail in the same way.
[[noreturn]] void Unserved() { throw host::NotImplementedException(); }
}  // namespace

void AnalyticsInterfaceManager::Init() { Unserved(); }
void AnalyticsInterfaceManager::setRegister(const std::string&) { Unserved(); }
void AnalyticsInterfaceManager::Login(const std::string&) { Unserved(); }
void AnalyticsInterfaceManager::Pay(const VEYPayParams&) { Unserved(); }
void AnalyticsInterfaceManager::setCustom(const std::string&, const std::string&) { Unserved(); }
void AnalyticsInterfaceManager::TrackAdEvent(const VeySDK::AdParams&) { Unserved(); }
void AnalyticsInterfaceManager::setUserProperty(const std::string&) { Unserved(); }
void AnalyticsInterfaceManager::setUserSetOnce(const std::string&) { Unserved(); }
void AnalyticsInterfaceManager::setTrackUserAdd(const std::string&) { Unserved(); }
