/*
 * Picks one inner back end from the build's channel type at construction and then passes most
 * calls straight through to it. The channel number indexes a table of class names, the registry
 * makes the named object, and the simulator takes its place when those steps give nothing usable.
 * Analytics calls go to the shared AnalyticsManager, and a few queries are answered from
 * configuration or the system clock, so these do not reach the inner object. The inner pointer is
 * set before the constructor body runs and is never null, which is why the forwarders do not check
 * it.
 */
#include "publisher-sdk/VeySDKManager/MiniGameManager.h"

#include <array>
#include <chrono>
#include <exception>

#include "host/core/Debug.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceDefault.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/QdnControl.h"

namespace {

using VeySDK::VeySDKInterface;

// Indexed by GameSetting::ChannelType; null where the channel has no back end of its own.
constexpr std::array<const char*, 10> kInnerByChannel = {
    nullptr,           nullptr,           "WXInterfaceMini",     "TiTokInterfaceMini",    "VeySDK.HuaWeiInterfaceMini",
    "OppoInterfaceMini", "VivoInterfaceMini", "XiaoMiInterfaceMini", "KuaishouInterfaceMini", nullptr,
};

// The channel's own back end; the simulator when the channel has none or its class cannot serve, so that
// such a build still runs (on a desktop, say).
std::unique_ptr<VeySDKInterface> MakeInner(const char* name) {
    // A null name is the normal case of a channel without its own class, so it reaches the
    // simulator without an error line.
    if (name) {
        try {
            // Create throws for an unknown name, so the catch below also covers an optional class
            // that the build did not register.
            std::unique_ptr<VeySDK::NamedClass> made = VeySDK::ClassRegistry::Instance().Create(name);
            // The registry hands out the general base type, so this cast checks at run time that
            // the object is also a channel back end.
            if (auto* inner = dynamic_cast<VeySDKInterface*>(made.get())) {
                // Ownership passes from made to the returned pointer; without the release, both
                // would delete the same object.
                made.release();
                return std::unique_ptr<VeySDKInterface>(inner);
            }
            // Here the cast has failed and made still owns the object, which is destroyed on
            // leaving the try block.
            host::Debug::LogError(std::string("MiniGameManager: ") + name +
                                  " is not a VeySDKInterface; the simulator stands in");
        } catch (const std::exception& e) {
            host::Debug::LogError(std::string("MiniGameManager: cannot make ") + name + " (" + e.what() +
                                  "); the simulator stands in");
        }
    }
    // The null name and both failures end here, so the caller gets an object in each of these
    // cases.
    return std::make_unique<VeySDK::VeySDKInterfaceDefault>();
}

}  // namespace

// The channel type is read once, here, so GameSetting must hold the right channel before this
// object is made; a later change does not swap the back end. Analytics starts only after the inner
// back end exists.
MiniGameManager::MiniGameManager()
    : _interface(MakeInner(InnerClassFor(static_cast<int>(GameSetting::Instance()->appChannelType)))) {
    host::Debug::Log("MiniGameManager........." + VeySDK::VeySDKManager::VeySdkMiniVersion);
    VeySDK::AnalyticsManager::Instance().Init();
}

// Looks the channel up in the table: 3 gives "TiTokInterfaceMini", while 0 and 9 hit null entries
// and -1 and 10 fall outside it, so all four give null.
const char* MiniGameManager::InnerClassFor(int channel) {
    // The range is tested on the signed value, because -1 cast to std::size_t would become a huge
    // index.
    if (channel < 0 || channel >= static_cast<int>(kInnerByChannel.size())) return nullptr;
    return kInnerByChannel[static_cast<std::size_t>(channel)];
}

// The forwarders add no state and no error handling, so an exception from the inner back end
// reaches the caller unchanged.
void MiniGameManager::Login() { _interface->Login(); }
void MiniGameManager::Logout() { _interface->Logout(); }
void MiniGameManager::switchAccount() { _interface->switchAccount(); }
void MiniGameManager::submitExtraData(const VEYUserExtraData& userExtraData) { _interface->submitExtraData(userExtraData); }
void MiniGameManager::Exit() { _interface->Exit(); }
void MiniGameManager::Pay(const VEYPayParams& payParams) { _interface->Pay(payParams); }
void MiniGameManager::SetPropDeliveredComplete(const std::string& orderId) { _interface->SetPropDeliveredComplete(orderId); }
void MiniGameManager::Gift(const std::string& code) { _interface->Gift(code); }

void MiniGameManager::ShowSplash(const std::string& data) { _interface->ShowSplash(data); }
// The platforms place a banner by position alone.
void MiniGameManager::ShowBanner(const std::string& position, const std::string&) { _interface->ShowBanner(position, ""); }
void MiniGameManager::HideBanner() { _interface->HideBanner(); }
// The availability flags are asked of the inner back end at each call; nothing is cached here.
bool MiniGameManager::getIntersFlag() { return _interface->getIntersFlag(); }
void MiniGameManager::ShowInters(const std::string& data) { _interface->ShowInters(data); }
bool MiniGameManager::getVideoFlag() { return _interface->getVideoFlag(); }
void MiniGameManager::ShowReward(const std::string& data) { _interface->ShowReward(data); }
bool MiniGameManager::getHiddenVideoFlag() { return _interface->getHiddenVideoFlag(); }
void MiniGameManager::ShowHiddenVideo(const std::string& data) { _interface->ShowHiddenVideo(data); }
bool MiniGameManager::getBigNativeFlag() { return _interface->getBigNativeFlag(); }
void MiniGameManager::showBigNative(const std::string& data) { _interface->showBigNative(data); }
void MiniGameManager::hideBigNative() { _interface->hideBigNative(); }
bool MiniGameManager::getFloatIconFlag() { return _interface->getFloatIconFlag(); }
void MiniGameManager::ShowFloatIcon(float posx, float posy, const std::string& data) { _interface->ShowFloatIcon(posx, posy, data); }
void MiniGameManager::HideFloatIcon() { _interface->HideFloatIcon(); }
bool MiniGameManager::getNativeLucencyFlag() { return _interface->getNativeLucencyFlag(); }
void MiniGameManager::ShowNativeLucency(float posx, float posy, const std::string& data) {
    _interface->ShowNativeLucency(posx, posy, data);
}
void MiniGameManager::HideNativeLucency() { _interface->HideNativeLucency(); }
void MiniGameManager::CentermutualPush(int valueType) { _interface->CentermutualPush(valueType); }
void MiniGameManager::CrossPushAction(int type) { _interface->CrossPushAction(type); }

void MiniGameManager::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    _interface->setGameArchive(GameArchiveVersion, data);
}
void MiniGameManager::getGameArchive(const std::string& GameArchiveVersion) { _interface->getGameArchive(GameArchiveVersion); }
void MiniGameManager::ClearGameArchive(const std::string& gameArchiveVersion) { _interface->ClearGameArchive(gameArchiveVersion); }

// An unset eventData is sent on as an empty text, so the two cases look the same to the analytics
// side.
void MiniGameManager::UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) {
    VeySDK::AnalyticsManager::Instance().setCustom(eventId, eventData.value_or(""));
}
void MiniGameManager::UmRegisterEvent(const std::string& eventdata) { VeySDK::AnalyticsManager::Instance().setRegister(eventdata); }
void MiniGameManager::setUserProperty(const std::string& param) { VeySDK::AnalyticsManager::Instance().setUserProperty(param); }
void MiniGameManager::setUserSetOnce(const std::string& param) { VeySDK::AnalyticsManager::Instance().setUserSetOnce(param); }
void MiniGameManager::setTrackUserAdd(const std::string& param) { VeySDK::AnalyticsManager::Instance().setTrackUserAdd(param); }

void MiniGameManager::showProtocol() { _interface->showProtocol(); }
void MiniGameManager::showUserAgreement() { _interface->showUserAgreement(); }
void MiniGameManager::getGameObbRes(const std::string& version) { _interface->getGameObbRes(version); }
void MiniGameManager::getBlockedWords(const std::string& words) { _interface->getBlockedWords(words); }
// Comes from the build's configuration; the inner back end is not asked, so its own answer would
// have no effect.
int MiniGameManager::requestChannelValue() { return VeySDK::MiniSDKConfig::channelId; }
// The configuration stores the opposite sense: onlineGame true gives false here.
bool MiniGameManager::isSingleGame() { return !VeySDK::MiniSDKConfig::onlineGame; }
bool MiniGameManager::getCustomSwitch() { return VeySDK::QdnControl::Instance().customSwitch; }
void MiniGameManager::Openforum() { _interface->Openforum(); }

std::int64_t MiniGameManager::getNewTime() {
    using namespace std::chrono;
    // This is the wall clock, so a clock adjustment can make a later reading smaller than an
    // earlier one. The cast drops the fraction: 1999.6 ms counts as 1999.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Callbacks are taken by value and moved on, so this object keeps none of them; whether and when
// they run is up to the inner back end.
void MiniGameManager::CreateShortcut(BoolAction csCallback) { _interface->CreateShortcut(std::move(csCallback)); }
void MiniGameManager::FollowUserProfile(BoolAction csCallback) { _interface->FollowUserProfile(std::move(csCallback)); }
void MiniGameManager::showGridGame(int type, int sizeType, int top, int left, Action Show, Action Close, TextAction Error,
                                   Action Click) {
    // Each callback is moved out here, so the parameters must not be used after this call.
    _interface->showGridGame(type, sizeType, top, left, std::move(Show), std::move(Close), std::move(Error), std::move(Click));
}
void MiniGameManager::hideGridGame(int type) { _interface->hideGridGame(type); }
void MiniGameManager::startVRecorder(int maxtime, TextAction onSuccess, FailAction onFail) {
    _interface->startVRecorder(maxtime, std::move(onSuccess), std::move(onFail));
}
void MiniGameManager::stopVRecorder(TextAction onSuccess, FailAction onFail) {
    _interface->stopVRecorder(std::move(onSuccess), std::move(onFail));
}
void MiniGameManager::shareVRecorder(std::function<void(const nlohmann::json&)> onSuccess, TextAction onFail) {
    _interface->shareVRecorder(std::move(onSuccess), std::move(onFail));
}
void MiniGameManager::showSideBar(Action onSuccess, FailAction onFail) {
    _interface->showSideBar(std::move(onSuccess), std::move(onFail));
}
void MiniGameManager::kspayDiscount(std::function<void(bool, const std::string&)> callback) {
    _interface->kspayDiscount(std::move(callback));
}
