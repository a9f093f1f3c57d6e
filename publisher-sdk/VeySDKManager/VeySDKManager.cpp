/*
 * Gives the game one object for account, purchase, ad, archive and analytics requests, and passes
 * each to a single back end chosen by the channel type. A request with an answer first puts a
 * closure into the back end's delegate and then makes the call, because some back ends answer
 * inside it. Each delegate holds one closure, so a newer request of the same kind takes over the
 * answers. The facade object and the back end live in two separate statics, so the back end
 * outlives the facade. A rewarded video also pauses the game through the time scale until an
 * answer arrives.
 */
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/device/Application.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/TipPanel/ToastMgr.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/GameArchiveAnswer.h"
#include "publisher-sdk/VeySDKManager/JsonText.h"
#include "publisher-sdk/VeySDKManager/VeySDKCallback.h"

namespace VeySDK {

namespace {

// Holds the one recorded facade. As a function-local static it is built on first use, so it does
// not depend on the order in which files initialise their globals.
host::Ref<VeySDKManager>& Facade() {
    static host::Ref<VeySDKManager> facade;
    return facade;
}

// Kept apart from the facade: when a facade is destroyed and another is made, the back end and the
// delegates set on it stay. Only ResetForTests replaces one that exists.
std::unique_ptr<VeySDKInterface>& BackEnd() {
    static std::unique_ptr<VeySDKInterface> backEnd;
    return backEnd;
}

void Call(const VeySDKManager::Callback& f) {
    // Callers may leave callbacks unset, and calling an empty std::function throws.
    if (f) f();
}

void SetTimeScale(float scale) {
    if (host::Engine::HasCurrent()) host::Engine::Current().SetTimeScale(scale);
}

// Maps the status records of one ad kind onto a show's callbacks. Splash and banner also take a failed
// load as a failed show. onEnd runs after a failed show or a close.
VeySDKInterface::AdAction StatusClosure(int adType, VeySDKManager::AdCallbacks c, bool loadFailureFails,
                                        VeySDKManager::Callback onEnd = {}) {
    // The callbacks are moved into the closure, which owns them until the next show sets the same
    // delegate.
    return [adType, c = std::move(c), loadFailureFails, onEnd = std::move(onEnd)](const AdParams& ad) {
        // A record for another ad kind is ignored, even though it arrived on this delegate.
        if (ad.adType != adType) return;
        switch (ad.adStatus) {
            case AdParams::AD_LOAD_FAILED:
                // For the other kinds a failed load is silent here, because the facade has asked
                // for availability before the show.
                if (loadFailureFails) Call(c.onAdShowFailed);
                break;
            case AdParams::AD_SHOW_SUCCESS: Call(c.onAdShowSuccess); break;
            case AdParams::AD_SHOW_FAILED:
                Call(c.onAdShowFailed);
                // Runs after the caller's callback. For a rewarded video this sets the time scale
                // to 1, so the callback itself still runs in a paused game, and a scale it sets is
                // overwritten.
                Call(onEnd);
                break;
            case AdParams::AD_CLICK: Call(c.onAdClicked); break;
            case AdParams::AD_CLOSE:
                Call(c.OnAdClosed);
                Call(onEnd);
                break;
            default: break;
        }
    };
}

VeySDKInterface::TextAction RewardClosure(VeySDKManager::Callback success, VeySDKManager::Callback fail,
                                          bool resumesGame) {
    return [success = std::move(success), fail = std::move(fail), resumesGame](const std::string& code) {
        // Only the exact texts count. "1" runs success and "0" runs fail; another text, such as
        // "2", runs neither but still resumes the game when resumesGame is set.
        if (code == "1")
            Call(success);
        else if (code == "0")
            Call(fail);
        if (resumesGame) SetTimeScale(1);
    };
}

// Hands the kind's pending data to the back end, then forgets it.
template <class Show>
void Present(std::string& pending, Show show) {
    // Works on a copy because a back end can answer inside show, and a callback may then start
    // another show that rewrites the pending field while its text is still in use.
    const std::string data = pending;
    show(data);
    // Data serves one show only: the next show without data of its own sends an empty text. If
    // show throws, this is not reached and the data stays pending.
    pending.clear();
}

// Indexed by GameSetting::ChannelType.
constexpr std::array<const char*, 10> kBackEndByChannel = {
    "VeySDKInterfaceAndroid", "VeySDKInterfaceAndroid", "VeySDKInterfaceAndroid", "MiniGameManager",
    "VeySDKInterfaceAndroid", "VeySDKInterfaceAndroid", "VeySDKInterfaceAndroid", "VeySDKInterfaceAndroid",
    "VeySDKInterfaceAndroid", "VeySDKInterfaceNoAd",
};

}  // namespace

// ---- lifetime ----

VeySDKManager* VeySDKManager::Instance() {
    // A facade in the middle of its destruction can still be recorded, so it is passed over and a
    // new one is made below.
    if (VeySDKManager* live = Facade().Get(); live && !live->IsBeingDestroyed()) return live;
    // No facade is made without an engine or during quitting, so callers must be ready for null.
    if (!host::Engine::HasCurrent() || host::Engine::Current().IsQuitting()) return nullptr;
    host::GameObject* go = host::GameObject::Create("VeySDKManager");
    auto* facade = go->AddComponent<VeySDKManager>();
    // Recorded before the steps below, so that a call to Instance() from within them finds this
    // facade instead of making a second one.
    Facade() = host::Ref<VeySDKManager>(facade);
    VeySDKCallback::InitCallback();
    // The facade must outlive a scene change: if the change destroyed it, OnDestroy would quit the
    // application.
    host::Object::DontDestroyOnLoad(go);
    host::Debug::Log("VEYSDK StageSDK版本号：" + VeySdkVersion);
    return facade;
}

const char* VeySDKManager::BackEndClassFor(int channel) {
    // Out-of-range channels fall back to the first entry. Channel 3 gives MiniGameManager and 9
    // gives VeySDKInterfaceNoAd, while -1 and 10 both give VeySDKInterfaceAndroid. A new channel
    // type needs its own entry, at its own index.
    if (channel < 0 || channel >= static_cast<int>(kBackEndByChannel.size())) return kBackEndByChannel[0];
    return kBackEndByChannel[static_cast<std::size_t>(channel)];
}

VeySDKInterface& VeySDKManager::_veySDKInterface() {
    std::unique_ptr<VeySDKInterface>& backEnd = BackEnd();
    // The channel type is read only when there is no back end yet, so changing it afterwards has
    // no effect on the one in use.
    if (!backEnd) {
        const char* name = BackEndClassFor(static_cast<int>(GameSetting::Instance()->appChannelType));
        std::unique_ptr<NamedClass> made = ClassRegistry::Instance().Create(name);
        // Gives null both when nothing was created and when the class is of another type. Either
        // way the throw leaves the static empty, so the next request tries again.
        auto* chosen = dynamic_cast<VeySDKInterface*>(made.get());
        if (!chosen) throw std::logic_error(std::string(name) + " is not a VeySDKInterface");
        // The cast does not move ownership. made has to let go before backEnd takes the pointer,
        // or both would delete the same object; nothing between the two lines can throw.
        made.release();
        backEnd.reset(chosen);
    }
    // Written on every access, not only on creation. Methods that need the back end more than once
    // keep the reference, which also saves log lines.
    host::Debug::Log("VeySDKInterface:" + backEnd->ClassName());
    return *backEnd;
}

void VeySDKManager::ResetForTests(std::unique_ptr<VeySDKInterface> backEnd) {
    if (VeySDKManager* live = Facade().Get()) {
        Facade().Reset();  // so that destroying it does not quit
        host::Object::DestroyImmediate(live->gameObject());
    }
    // Passing null empties the slot, so the next request chooses by channel type again.
    BackEnd() = std::move(backEnd);
}

void VeySDKManager::OnDestroy() {
    // Only the recorded facade may end the application. One that ResetForTests has released, or
    // that Instance() has already replaced, is destroyed without quitting.
    if (Facade().Get() != this) return;
    Facade().Reset();
    if (!host::Application::isQuitting()) host::Application::Quit();
}

void VeySDKManager::Update() {
    if (host::Application::platform() != host::RuntimePlatform::Android) return;
    // Both keys going down in one frame still make a single Exit call.
    if (!host::Input::GetKeyDown(host::KeyCode::Escape) && !host::Input::GetKeyDown(host::KeyCode::Home)) return;
    try {
        Exit();
    } catch (const std::exception& e) {
        host::Debug::LogException(e);  // a back end without Exit must not take the frame down
    }
}

int VeySDKManager::getWidth() const { return host::Screen::width(); }
int VeySDKManager::getHeight() const { return host::Screen::height(); }

// ---- account ----

void VeySDKManager::Login() {
    // The flag is only read here. The simulator and no-ad back ends set it themselves, so until a
    // back end has done so, a second Login is passed on as well.
    if (IsLogin) {
        host::Debug::Log("玩家已经登录");
        return;
    }
    _veySDKInterface().Login();
}

void VeySDKManager::LogOut() {
    if (IsLogin) _veySDKInterface().Logout();
}

void VeySDKManager::SwitchAccount() {
    if (IsLogin)
        _veySDKInterface().switchAccount();
    else
        host::Debug::Log("玩家未登录，请直接登录账号，无需切换账号");
}

void VeySDKManager::submitExtraData(const VEYUserExtraData& userExtraData) {
    _veySDKInterface().submitExtraData(userExtraData);
}

void VeySDKManager::Exit() { _veySDKInterface().Exit(); }

// ---- purchases and codes ----

void VeySDKManager::Pay(const VEYPayParams& payParams) {
    // Without a login the order is not remembered: the call only starts a login, and the game must
    // ask for the purchase again afterwards.
    if (IsLogin)
        _veySDKInterface().Pay(payParams);
    else
        _veySDKInterface().Login();
}

void VeySDKManager::PayCall(const VEYPayParams& payParams, std::function<void(const VEYPayParams&)> Sucess,
                            std::function<void(const VEYPayParams&)> Fail) {
    // As in Pay, the order is dropped. Neither Sucess nor Fail runs, so a caller must not wait for
    // one of them.
    if (!IsLogin) {
        _veySDKInterface().Login();
        return;
    }
    VeySDKInterface& backEnd = _veySDKInterface();
    // The closure keeps its own copy of the order and is mutable because it writes the answer into
    // that copy. It stays set after the answer, until the next PayCall replaces it.
    backEnd.OnPayResult = [record = payParams, Sucess = std::move(Sucess), Fail = std::move(Fail)](
                              int code, const std::string& productId, const std::string& orderId) mutable {
        // The callbacks receive the ids the back end reported, not those of the request. The
        // remaining fields, such as the price, are the ones asked for.
        record.productId = productId;
        record.orderId = orderId;
        // 0 is success and 1 is failure. Another code, such as 2, updates the record but runs
        // neither callback.
        if (code == 1) {
            host::Debug::Log("支付失败");
            host::Debug::Log("Payment failed");
            if (Fail) Fail(record);
        } else if (code == 0) {
            host::Debug::Log("支付成功");
            host::Debug::Log("Payment successful");
            if (Sucess) Sucess(record);
        }
    };
    // Comes after the delegate is set, because a back end may report a failure inside Pay, and
    // that answer would otherwise go to the previous order's callbacks.
    backEnd.Pay(payParams);
}

void VeySDKManager::SetPropDeliveredComplete(const std::string& orderId) {
    _veySDKInterface().SetPropDeliveredComplete(orderId);
}

void VeySDKManager::GetGift(const std::string& code) { _veySDKInterface().Gift(code); }

// ---- ads ----

void VeySDKManager::ShowSplash(std::string data, AdCallbacks c) {
    // The field carries the data to the overload below, so both forms share one path. Called
    // directly, that overload sends whatever the field holds.
    splashData = std::move(data);
    ShowSplash(std::move(c));
}

void VeySDKManager::ShowSplash(AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    // The true makes a failed load count as a failed show. The facade has no availability check
    // for a splash, so without it the caller would hear nothing of the failure.
    backEnd.OnSplashResult = StatusClosure(AdParams::AD_TYPE_SPLASH, std::move(c), true);
    Present(splashData, [&](const std::string& data) { backEnd.ShowSplash(data); });
}

void VeySDKManager::ShowBanners(std::string position, std::string data, AdCallbacks c) {
    bannerData = std::move(data);
    ShowBanner(std::move(position), std::move(c));
}

void VeySDKManager::ShowBanner(std::string position, AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    backEnd.OnBannerResult = StatusClosure(AdParams::AD_TYPE_BANNER, std::move(c), true);
    Present(bannerData, [&](const std::string& data) { backEnd.ShowBanner(position, data); });
}

// The banner delegate stays set, so a close reported after hiding still reaches OnAdClosed.
void VeySDKManager::HidenBanner() { _veySDKInterface().HideBanner(); }

void VeySDKManager::ShowInters(std::string data, AdCallbacks c) {
    intersData = std::move(data);
    ShowInters(std::move(c));
}

void VeySDKManager::ShowInters(AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    // Copied before c is moved into the closure; after the move the callback left in c can no
    // longer be relied on.
    Callback failed = c.onAdShowFailed;
    backEnd.OnIntersResult = StatusClosure(AdParams::AD_TYPE_INTERSTITIAL, std::move(c), false);
    if (!backEnd.getIntersFlag()) {
        Call(failed);
        // Leaves before Present, so intersData is not used up and goes out with the next show that
        // brings no data.
        return;
    }
    Present(intersData, [&](const std::string& data) { backEnd.ShowInters(data); });
}

void VeySDKManager::ShowReward(std::string data, Callback success, Callback fail, AdCallbacks c) {
    rewardData = std::move(data);
    ShowReward(std::move(success), std::move(fail), std::move(c));
}

void VeySDKManager::ShowReward(Callback success, Callback fail, AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    Callback failed = c.onAdShowFailed;
    // A video that fails or closes without a reward answer must not leave the game paused.
    backEnd.OnVideoResult = StatusClosure(AdParams::AD_TYPE_VIDEO, std::move(c), false, [] { SetTimeScale(1); });
    // success and fail are copied, not moved, because fail is still needed below when there is no
    // video.
    backEnd.OnRewardVideo = RewardClosure(success, fail, true);
    // Without a video the caller gets onAdShowFailed, then the toast, then fail. The game has not
    // been paused yet, so there is no time scale to restore.
    if (!backEnd.getVideoFlag()) {
        Call(failed);
        ToastMgr::Instance()->Show("暂时没有广告！");
        Call(fail);
        return;
    }
    // Kept for a show that throws: a game running at 0.5 goes back to 0.5. An answer that arrives
    // normally sets the scale to 1 instead.
    const float before = host::Engine::HasCurrent() ? host::Engine::Current().time().timeScale : 1.0f;
    // The pause must come before the show. The no-ad back end answers inside ShowReward and sets
    // the scale to 1; pausing afterwards would stop the game with no answer left to resume it.
    SetTimeScale(0);
    try {
        Present(rewardData, [&](const std::string& data) { backEnd.ShowReward(data); });
    } catch (...) {
        // The video never started: nothing will answer, so the game must not stay paused.
        SetTimeScale(before);
        throw;
    }
}

void VeySDKManager::ShowHidenVideo(std::string data, Callback success, Callback fail, AdCallbacks c) {
    hidenVideoData = std::move(data);
    ShowHidenVideo(std::move(success), std::move(fail), std::move(c));
}

void VeySDKManager::ShowHidenVideo(Callback success, Callback fail, AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    Callback failed = c.onAdShowFailed;
    backEnd.OnVideoResult = StatusClosure(AdParams::AD_TYPE_VIDEO, std::move(c), false);
    // Uses the same two delegates as ShowReward, so the later of the two shows receives the
    // answers. The false and the absent end callback belong together: a hidden video does not
    // pause the game, so its answer leaves the time scale alone.
    backEnd.OnRewardVideo = RewardClosure(success, fail, false);
    if (!backEnd.getHiddenVideoFlag()) {
        Call(failed);
        ToastMgr::Instance()->Show("暂时没有广告！");
        Call(fail);
        return;
    }
    Present(hidenVideoData, [&](const std::string& data) { backEnd.ShowHiddenVideo(data); });
}

void VeySDKManager::ShowBigNative(std::string data, AdCallbacks c) {
    bigNativeData = std::move(data);
    ShowBigNative(std::move(c));
}

void VeySDKManager::ShowBigNative(AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    Callback failed = c.onAdShowFailed;
    backEnd.OnNativeResult = StatusClosure(AdParams::AD_TYPE_NATIVEBIG, std::move(c), false);
    if (!backEnd.getBigNativeFlag()) {
        Call(failed);
        return;
    }
    Present(bigNativeData, [&](const std::string& data) { backEnd.showBigNative(data); });
}

void VeySDKManager::HidenBigNative() { _veySDKInterface().hideBigNative(); }

void VeySDKManager::ShowFloatIcon(float x, float y, std::string data, AdCallbacks c) {
    floatIconData = std::move(data);
    ShowFloatIcon(x, y, std::move(c));
}

void VeySDKManager::ShowFloatIcon(float x, float y, AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    Callback failed = c.onAdShowFailed;
    backEnd.OnFloatIconResult = StatusClosure(AdParams::AD_TYPE_FLOAT_ICON, std::move(c), false);
    // The simulator and no-ad back ends answer false, so there a request ends in onAdShowFailed.
    if (!backEnd.getFloatIconFlag()) {
        Call(failed);
        return;
    }
    Present(floatIconData, [&](const std::string& data) { backEnd.ShowFloatIcon(x, y, data); });
}

void VeySDKManager::HidenFloatIcon() { _veySDKInterface().HideFloatIcon(); }

void VeySDKManager::ShowNativeLucency(float x, float y, std::string data, AdCallbacks c) {
    nativeLucencyData = std::move(data);
    ShowNativeLucency(x, y, std::move(c));
}

void VeySDKManager::ShowNativeLucency(float x, float y, AdCallbacks c) {
    VeySDKInterface& backEnd = _veySDKInterface();
    Callback failed = c.onAdShowFailed;
    backEnd.OnNativeLucencyResult = StatusClosure(AdParams::AD_TYPE_NATIVE_LUCENCY, std::move(c), false);
    if (!backEnd.getNativeLucencyFlag()) {
        Call(failed);
        return;
    }
    Present(nativeLucencyData, [&](const std::string& data) { backEnd.ShowNativeLucency(x, y, data); });
}

void VeySDKManager::HideNativeLucency() { _veySDKInterface().HideNativeLucency(); }

// The availability queries are not cached: each asks the back end again, and the first may be what
// creates it.
bool VeySDKManager::IsInterFlag() { return _veySDKInterface().getIntersFlag(); }
bool VeySDKManager::IsVideoFlag() { return _veySDKInterface().getVideoFlag(); }
bool VeySDKManager::IsHiddenVideoFlag() { return _veySDKInterface().getHiddenVideoFlag(); }
bool VeySDKManager::IsBigNativeFlag() { return _veySDKInterface().getBigNativeFlag(); }
bool VeySDKManager::getFloatIconFlag() { return _veySDKInterface().getFloatIconFlag(); }
bool VeySDKManager::getNativeLucencyFlag() { return _veySDKInterface().getNativeLucencyFlag(); }

// ---- analytics ----

void VeySDKManager::SendEvent(const std::string& eventId, const nlohmann::ordered_json& data) {
    // Data that cannot be written as JSON drops the event before the back end is asked for. The
    // event id goes into the description so that the event can be recognised.
    if (auto text = JsonText::Write(data, "the data of event " + eventId))
        _veySDKInterface().UmCustomEvent(eventId, *text);
}

// Goes past SendEvent, which always sends a JSON text; nullopt tells the back end that there is no
// data.
void VeySDKManager::UmCustomeEvent(const std::string& eventId) { _veySDKInterface().UmCustomEvent(eventId, std::nullopt); }

void VeySDKManager::UmCustomeEvents(const std::string& eventId, const std::string& label) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    // The event id doubles as the key: id "level" with label "3" sends {"level":"3"}, the value
    // staying a string.
    data[eventId] = label;
    SendEvent(eventId, data);
}

void VeySDKManager::UmCustomeEventDictionary(const std::string& eventId, const EventData& eventData) {
    // Starts as an object so that an empty dictionary is sent as {}; a default-made JSON value
    // would be written as null.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : eventData) data[key] = value;
    SendEvent(eventId, data);
}

void VeySDKManager::SetUserProperty(const std::string& param) { _veySDKInterface().setUserProperty(param); }
void VeySDKManager::setUserSetOnce(const std::string& param) { _veySDKInterface().setUserSetOnce(param); }
void VeySDKManager::setTrackUserAdd(const std::string& param) { _veySDKInterface().setTrackUserAdd(param); }

// ---- archives, resources and queries ----

VeySDKInterface::TextAction VeySDKManager::ArchiveClosure(std::function<void(const std::string&)> callback) {
    return [callback = std::move(callback)](const std::string& message) {
        // The answer is unpacked here, so the callback gets only the archive text. An answer that
        // cannot be read writes an error line and the callback does not run.
        std::optional<std::string> archive = GameArchiveAnswer::Read(message);
        if (!archive) {
            host::Debug::LogError("VEYSDK the game archive answer is not an object with \"gameArchive\"");
            return;
        }
        if (callback) callback(*archive);
    };
}

void VeySDKManager::SetGameArchive(const std::string& id, const std::string& data,
                                   std::function<void(const std::string&)> callback) {
    VeySDKInterface& backEnd = _veySDKInterface();
    // Setting, getting and clearing share this one delegate, so starting another archive request
    // before the answer hands that answer to the newer callback.
    backEnd.OnGameArchiveResult = ArchiveClosure(std::move(callback));
    backEnd.setGameArchive(id, data);
}

void VeySDKManager::GetGameArchive(const std::string& id, std::function<void(const std::string&)> callback) {
    VeySDKInterface& backEnd = _veySDKInterface();
    backEnd.OnGameArchiveResult = ArchiveClosure(std::move(callback));
    backEnd.getGameArchive(id);
}

void VeySDKManager::ClearGameArchive(const std::string& id, std::function<void(const std::string&)> callback) {
    VeySDKInterface& backEnd = _veySDKInterface();
    backEnd.OnGameArchiveResult = ArchiveClosure(std::move(callback));
    backEnd.ClearGameArchive(id);
}

void VeySDKManager::getGameObbRes(const std::string& version, std::function<void(const std::string&)> callback) {
    VeySDKInterface& backEnd = _veySDKInterface();
    // The wrapper is set even when the caller gave no callback, so the back end finds a delegate
    // and an answer then does nothing.
    backEnd.OnResourceResult = [callback = std::move(callback)](const std::string& message) {
        if (callback) callback(message);
    };
    backEnd.getGameObbRes(version);
}

void VeySDKManager::GetBlockedWords(const std::string& str, std::function<void(bool, bool)> callback) {
    VeySDKInterface& backEnd = _veySDKInterface();
    backEnd.OnBlockedWordsResult = [callback = std::move(callback)](bool reqSuccess, bool isContain) {
        if (callback) callback(reqSuccess, isContain);
    };
    // An empty text is replaced by the word "default", so the back end does not receive an empty
    // one from here.
    backEnd.getBlockedWords(str.empty() ? "default" : str);
}

int VeySDKManager::RequestChannelValue() { return _veySDKInterface().requestChannelValue(); }
std::string VeySDKManager::RequestDeviceID() { return _veySDKInterface().requestDeviceID(); }
bool VeySDKManager::isSingleGame() { return _veySDKInterface().isSingleGame(); }
bool VeySDKManager::getCustomSwitch() { return _veySDKInterface().getCustomSwitch(); }
// The simulator and no-ad back ends throw here, and the facade lets the exception through to the
// caller.
std::int64_t VeySDKManager::getNewTime() { return _veySDKInterface().getNewTime(); }
bool VeySDKManager::isSupportExit() { return _veySDKInterface().isSupportExit(); }

// ---- cross promotion, pages and extras ----

void VeySDKManager::SelectmutualPush() { _veySDKInterface().CentermutualPush(2); }
void VeySDKManager::CentermutualPush() { _veySDKInterface().CentermutualPush(1); }
void VeySDKManager::HiddenMutualPush() { _veySDKInterface().CentermutualPush(3); }
void VeySDKManager::CrossPushAction(int type) { _veySDKInterface().CrossPushAction(type); }
void VeySDKManager::showProtocol() { _veySDKInterface().showProtocol(); }
void VeySDKManager::showUserAgreement() { _veySDKInterface().showUserAgreement(); }
void VeySDKManager::setOpenforum() { _veySDKInterface().Openforum(); }
void VeySDKManager::OpenMoreGame() { _veySDKInterface().OpenMoreGame(); }
void VeySDKManager::updateApk() { _veySDKInterface().updateApk(); }
void VeySDKManager::setVibrator(std::int64_t milliseconds) { _veySDKInterface().setVibrator(milliseconds); }
void VeySDKManager::callSpecialFinc(const std::string& funname, const std::optional<std::string>& json) {
    // The optional is passed on as it is, because to the Android back end an empty text and no
    // text are different requests.
    _veySDKInterface().callSpecialFinc(funname, json);
}
void VeySDKManager::ShowAchievementUI() { _veySDKInterface().ShowAchievementUI(); }
void VeySDKManager::SetAchievementProgress(const std::string& achievementId, float progress) {
    _veySDKInterface().SetAchievementProgress(achievementId, progress);
}
void VeySDKManager::HideAchievementUI() { _veySDKInterface().HideAchievementUI(); }
void VeySDKManager::ShowLeaderboards() { _veySDKInterface().ShowLeaderboards(); }
void VeySDKManager::SetLeaderboardsProgress(const std::string& rankingId, float progress) {
    _veySDKInterface().SetLeaderboardsProgress(rankingId, progress);
}
void VeySDKManager::HideLeaderboards() { _veySDKInterface().HideLeaderboards(); }
void VeySDKManager::Rate(const std::string& appId) { _veySDKInterface().Rate(appId); }
void VeySDKManager::CopyCommentContent() { _veySDKInterface().CopyCommentContent(); }
void VeySDKManager::GameCenter() { _veySDKInterface().GameCenter(); }
void VeySDKManager::OpenURL(const std::string& urlStr) { _veySDKInterface().OpenURL(urlStr); }
void VeySDKManager::CreateShortcut(VeySDKInterface::BoolAction csCallback) {
    // Unlike the ad callbacks, this one is handed over as an argument and not stored in a delegate
    // here, so whether and when it runs is up to the back end.
    _veySDKInterface().CreateShortcut(std::move(csCallback));
}
void VeySDKManager::FollowUserProfile(VeySDKInterface::BoolAction csCallback) {
    _veySDKInterface().FollowUserProfile(std::move(csCallback));
}
void VeySDKManager::showGridGame(int type, int sizeType, int top, int left, Callback Show, Callback Close,
                                 VeySDKInterface::TextAction Error, Callback Click) {
    // The callbacks go over unwrapped: an unset one arrives empty at the back end, without the
    // check that Call makes for the ad callbacks.
    _veySDKInterface().showGridGame(type, sizeType, top, left, std::move(Show), std::move(Close), std::move(Error),
                                    std::move(Click));
}
void VeySDKManager::hideGridGame(int type) { _veySDKInterface().hideGridGame(type); }
void VeySDKManager::startVRecorder(int maxtime, VeySDKInterface::TextAction onSuccess,
                                   VeySDKInterface::FailAction onFail) {
    _veySDKInterface().startVRecorder(maxtime, std::move(onSuccess), std::move(onFail));
}
void VeySDKManager::stopVRecorder(VeySDKInterface::TextAction onSuccess, VeySDKInterface::FailAction onFail) {
    _veySDKInterface().stopVRecorder(std::move(onSuccess), std::move(onFail));
}
void VeySDKManager::shareVRecorder(std::function<void(const nlohmann::json&)> onSuccess,
                                   VeySDKInterface::TextAction onFail) {
    _veySDKInterface().shareVRecorder(std::move(onSuccess), std::move(onFail));
}
void VeySDKManager::showSideBar(Callback onSuccess, VeySDKInterface::FailAction onFail) {
    _veySDKInterface().showSideBar(std::move(onSuccess), std::move(onFail));
}
void VeySDKManager::kspayDiscount(std::function<void(bool, const std::string&)> callback) {
    // The facade does not look at the flag or the text of this answer, unlike the reward and
    // archive answers, which it interprets first.
    _veySDKInterface().kspayDiscount(std::move(callback));
}

}  // namespace VeySDK
