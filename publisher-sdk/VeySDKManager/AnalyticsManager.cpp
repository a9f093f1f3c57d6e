/*
 * Forwards analytics calls to a back end that is created on first use. Each forwarding method asks
 * _analyticsInterface for the back end and does nothing when it gets null. Creation errors are
 * logged and not passed on, so they do not disturb the caller.
 */
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"

#include <exception>
#include <stdexcept>

#include "host/core/Debug.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"

namespace VeySDK {

AnalyticsInterface* AnalyticsManager::_analyticsInterface() {
    // An existing back end is returned before the setting is read, so turning the setting off
    // later does not drop it.
    if (backEnd_ || !GameSetting::Instance()->isGravityEngine()) return backEnd_.get();
    try {
        // Create throws when the name is not registered, and the registry's built-in set does not
        // contain it, so it has to be registered beforehand.
        std::unique_ptr<NamedClass> made = ClassRegistry::Instance().Create("VeyGravityEngine");
        auto* analytics = dynamic_cast<AnalyticsInterface*>(made.get());
        if (!analytics) throw std::runtime_error(made->ClassName() + " is not an AnalyticsInterface");
        // Ownership moves only after the cast has succeeded; on the throw above, made still owns
        // the object and deletes it.
        made.release();
        backEnd_.reset(analytics);
    } catch (const std::exception& e) {
        host::Debug::LogError(std::string("VEYSDK AnalyticsManager _analyticsInterface Exception:") + e.what());
    }
    return backEnd_.get();
}

void AnalyticsManager::Init() {
    if (auto* a = _analyticsInterface()) a->Init();
}
void AnalyticsManager::setRegister(const std::string& text) {
    if (auto* a = _analyticsInterface()) a->setRegister(text);
}
void AnalyticsManager::Login(const std::string& text) {
    if (auto* a = _analyticsInterface()) a->Login(text);
}
void AnalyticsManager::Pay(const VEYPayParams& payParams) {
    if (auto* a = _analyticsInterface()) a->Pay(payParams);
}
void AnalyticsManager::setCustom(const std::string& eventId, const std::string& eventData) {
    if (auto* a = _analyticsInterface()) a->setCustom(eventId, eventData);
}
void AnalyticsManager::TrackAdEvent(const AdParams& adParams) {
    if (auto* a = _analyticsInterface()) a->TrackAdEvent(adParams);
}
void AnalyticsManager::setUserProperty(const std::string& user) {
    if (auto* a = _analyticsInterface()) a->setUserProperty(user);
}
void AnalyticsManager::setUserSetOnce(const std::string& user) {
    if (auto* a = _analyticsInterface()) a->setUserSetOnce(user);
}
void AnalyticsManager::setTrackUserAdd(const std::string& user) {
    if (auto* a = _analyticsInterface()) a->setTrackUserAdd(user);
}

}  // namespace VeySDK
