/*
 * Turns each entry-point call into one line of text in calls, in call order, and answers queries
 * from plain public fields. A query records itself before it returns its field, so asking shows up
 * in the list just as acting does. The cloud store goes further: its map is really written and
 * read, so a value set under a key comes back later. Callers reach the object through Instance(),
 * which also brings up the receiver for what the native side reports.
 */
#include "publisher-sdk/IOS/IOSSDKManager.h"

#include <charconv>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "publisher-sdk/IOS/IosStageCallBack.h"

namespace VeySDK {

namespace {

// A static inside a function is built on first use, so Instance() does not depend on the order in
// which source files initialise their globals.
host::Ref<IOSSDKManager>& Registered() {
    static host::Ref<IOSSDKManager> manager;
    return manager;
}

// The float's shortest text: 0.7, not 0.699999988.
std::string Number(float value) {
    // The shortest form of a float, sign and exponent included, fits well within 32 characters, so
    // the error code of to_chars is not looked at.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero; the end pointer alone gives the length. Very large
    // values take the exponent form: 1e10 becomes "1e+10".
    return std::string(text, written.ptr);
}

}  // namespace

// Hands out the registered manager as long as its Ref yields one. Otherwise it makes and registers
// a new one, which starts with an empty call list, an empty cloud store and the default answers.
IOSSDKManager* IOSSDKManager::Instance() {
    if (IOSSDKManager* live = Registered().Get()) return live;
    // Scene objects are only created with a running engine. Callers have to test for this nullptr,
    // as Ask in VeySDKInterfaceIOS does.
    if (!host::Engine::HasCurrent()) return nullptr;
    host::GameObject* go = host::GameObject::Create("IOSSDKManager");
    auto* manager = go->AddComponent<IOSSDKManager>();
    Registered() = host::Ref<IOSSDKManager>(manager);
    // Does nothing when a receiver already lives, so a manager made a second time shares the
    // existing one.
    IosStageCallBack::InitCallback();
    host::Object::DontDestroyOnLoad(go);
    return manager;
}

void IOSSDKManager::VeySDKInit() { Record("VeySDKInit"); }
void IOSSDKManager::VeySDKLogin() { Record("VeySDKLogin"); }
void IOSSDKManager::VeySDKLogOut() { Record("VeySDKLogOut"); }
void IOSSDKManager::VeySDKSwitchAccount() { Record("VeySDKSwitchAccount"); }
// The JSON is recorded whole and unescaped, so the commas and brackets inside it appear in the
// line as they are.
void IOSSDKManager::submitExtraData(const std::string& json) { Record("submitExtraData(" + json + ")"); }
void IOSSDKManager::VeyExitSDK() { Record("VeyExitSDK"); }
void IOSSDKManager::VeySDKPay(const std::string& json) { Record("VeySDKPay(" + json + ")"); }
void IOSSDKManager::VeySetPropDeliveredComplete(const std::string& orderId) {
    Record("VeySetPropDeliveredComplete(" + orderId + ")");
}
void IOSSDKManager::exchangeGiftbag(const std::string& code) { Record("exchangeGiftbag(" + code + ")"); }
void IOSSDKManager::VeyShowSplash(const std::string& data) { Record("VeyShowSplash(" + data + ")"); }
// The answer does not depend on earlier calls: showing a splash leaves splashFlag as it was. The
// other flag queries work the same way.
bool IOSSDKManager::GetSplashFlag() {
    Record("GetSplashFlag");
    return splashFlag;
}
void IOSSDKManager::VeySdkShowBanner(const std::string& position) { Record("VeySdkShowBanner(" + position + ")"); }
void IOSSDKManager::VeySdkHiddenBanner() { Record("VeySdkHiddenBanner"); }
bool IOSSDKManager::GetBannerFlag() {
    Record("GetBannerFlag");
    return bannerFlag;
}
bool IOSSDKManager::GetIntersFlag() {
    Record("GetIntersFlag");
    return intersFlag;
}
void IOSSDKManager::VeySdkShowInters(const std::string& data) { Record("VeySdkShowInters(" + data + ")"); }
// The recorded text carries the method's spelling, "GetRewradVideoFlag"; code that searches calls
// has to match it exactly.
bool IOSSDKManager::GetRewradVideoFlag() {
    Record("GetRewradVideoFlag");
    return rewardVideoFlag;
}
void IOSSDKManager::VeySdkShowVideo(const std::string& data) { Record("VeySdkShowVideo(" + data + ")"); }
void IOSSDKManager::ShowHiddenVideo(const std::string& data) { Record("ShowHiddenVideo(" + data + ")"); }
bool IOSSDKManager::GetNativeFlag() {
    Record("GetNativeFlag");
    return nativeFlag;
}
void IOSSDKManager::ShowBigNative(const std::string& data) { Record("ShowBigNative(" + data + ")"); }
void IOSSDKManager::HiddenBigNative() { Record("HiddenBigNative"); }
void IOSSDKManager::ShowNativeAd(const std::string& text) { Record("ShowNativeAd(" + text + ")"); }
void IOSSDKManager::HiddenNativeAd() { Record("HiddenNativeAd"); }
bool IOSSDKManager::GetFloatIconFlag() {
    Record("GetFloatIconFlag");
    return floatIconFlag;
}
// Coordinates go through Number to keep the line short and exact: 0.7, 12 and "d" give
// "VeyShowFloatIcon(0.7,12,d)".
void IOSSDKManager::VeyShowFloatIcon(float x, float y, const std::string& data) {
    Record("VeyShowFloatIcon(" + Number(x) + "," + Number(y) + "," + data + ")");
}
void IOSSDKManager::VeySdkHideFloatIcon() { Record("VeySdkHideFloatIcon"); }
void IOSSDKManager::VeyShowNativeLucency(float x, float y, const std::string& data) {
    Record("VeyShowNativeLucency(" + Number(x) + "," + Number(y) + "," + data + ")");
}
void IOSSDKManager::VeySdkHideNativeLucency() { Record("VeySdkHideNativeLucency"); }
void IOSSDKManager::GameCenterMutualPush() { Record("GameCenterMutualPush"); }
void IOSSDKManager::GameOverMutualPush() { Record("GameOverMutualPush"); }
void IOSSDKManager::HiddenMutualPush() { Record("HiddenMutualPush"); }
void IOSSDKManager::CrossPushAction(int type) { Record("CrossPushAction(" + std::to_string(type) + ")"); }

// Records the call and then stores the value, replacing an earlier one under the same key. An
// empty value is stored like any other, so the key stays in the map.
void IOSSDKManager::SetUpKeyValueICloudStoreWithKey(const std::string& key, const std::string& value) {
    Record("SetUpKeyValueICloudStoreWithKey(" + key + "," + value + ")");
    iCloud[key] = value;
}

std::string IOSSDKManager::GetKeyValueICloudStoreWithKey(const std::string& key) {
    Record("GetKeyValueICloudStoreWithKey(" + key + ")");
    // Uses find because operator[] would add an empty entry for an unknown key, and a read would
    // then change the store.
    auto found = iCloud.find(key);
    return found == iCloud.end() ? std::string() : found->second;
}

void IOSSDKManager::reportCustomEvents(const std::string& eventId, const std::string& json) {
    Record("reportCustomEvents(" + eventId + "," + json + ")");
}
void IOSSDKManager::UmRegisterEvent(const std::string& event) { Record("UmRegisterEvent(" + event + ")"); }
void IOSSDKManager::SetUserProperty(const std::string& param) { Record("SetUserProperty(" + param + ")"); }
void IOSSDKManager::getVeyGameData(const std::string& version) { Record("getVeyGameData(" + version + ")"); }
void IOSSDKManager::VeyGetBlockedWords(const std::string& words) { Record("VeyGetBlockedWords(" + words + ")"); }
int IOSSDKManager::VeyRequestChannelValue() {
    Record("VeyRequestChannelValue");
    return channelValue;
}
bool IOSSDKManager::isSingleGame() {
    Record("isSingleGame");
    return singleGame;
}
bool IOSSDKManager::GetCustomSwitch() {
    Record("GetCustomSwitch");
    return customSwitch;
}
void IOSSDKManager::openforum() { Record("openforum"); }
std::int64_t IOSSDKManager::getNewTime() {
    Record("getNewTime");
    return newTime;
}
// The index only shows in the recorded line; the same result is returned for every index.
int IOSSDKManager::GetResult(int index) {
    Record("GetResult(" + std::to_string(index) + ")");
    return result;
}
void IOSSDKManager::ShowAchievementUI() { Record("ShowAchievementUI"); }
void IOSSDKManager::SetAchievementProgress(const std::string& achievementId, float progress) {
    Record("SetAchievementProgress(" + achievementId + "," + Number(progress) + ")");
}
void IOSSDKManager::HideAchievementUI() { Record("HideAchievementUI"); }
void IOSSDKManager::ShowLeaderboards() { Record("ShowLeaderboards"); }
void IOSSDKManager::SetLeaderboardsProgress(const std::string& rankingId, float progress) {
    Record("SetLeaderboardsProgress(" + rankingId + "," + Number(progress) + ")");
}
void IOSSDKManager::HideLeaderboards() { Record("HideLeaderboards"); }
void IOSSDKManager::CopyCommentContent() { Record("CopyCommentContent"); }
void IOSSDKManager::GameCenter() { Record("GameCenter"); }
void IOSSDKManager::OpenURL(const std::string& url) { Record("OpenURL(" + url + ")"); }
void IOSSDKManager::ShowRating(const std::string& appId) { Record("ShowRating(" + appId + ")"); }
// The flag is written as a word, since adding a bool to the text would not give "true" or "false".
void IOSSDKManager::LocalPushMessage(const std::string& fireDate, const std::string& alertBody, bool isRepeatDay) {
    Record("LocalPushMessage(" + fireDate + "," + alertBody + "," + (isRepeatDay ? "true" : "false") + ")");
}
void IOSSDKManager::CleanNotification() { Record("CleanNotification"); }

}  // namespace VeySDK
