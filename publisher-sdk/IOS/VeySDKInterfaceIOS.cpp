/*
 * Forwards the SDK's general operations to the iOS entry points of IOSSDKManager. Nearly every
 * method goes through Ask, which fetches no object itself but takes the one Native() found and
 * skips the call when there is none. Records such as the role data and the order are first written
 * as JSON, and a failed write stops the call. Results of logins, payments and ads are not returned
 * here; they arrive later through IosStageCallBack. The game archive differs: its handler is
 * called directly, before getGameArchive returns.
 */
#include "publisher-sdk/IOS/VeySDKInterfaceIOS.h"

#include <type_traits>

#include "host/core/Debug.h"
#include "publisher-sdk/IOS/IOSSDKManager.h"
#include "publisher-sdk/VeySDKManager/JsonText.h"

namespace VeySDK {

// Fetched anew for each operation and never stored, so a manager that has gone is replaced on the
// next call.
IOSSDKManager* VeySDKInterfaceIOS::Native() { return IOSSDKManager::Instance(); }

namespace {
// Calls the entry point when there is a native side; without one a query answers the empty value.
template <class Call>
auto Ask(IOSSDKManager* native, Call call) {
    using Answer = std::invoke_result_t<Call, IOSSDKManager&>;
    // Decided at compile time, because a void call has no value to return and Answer{} could not
    // stand for one.
    if constexpr (std::is_void_v<Answer>) {
        if (native) call(*native);
    } else {
        // The empty value is false for a flag, 0 for a number and "" for a text.
        return native ? call(*native) : Answer{};
    }
}
}  // namespace

void VeySDKInterfaceIOS::Login() { Ask(Native(), [](IOSSDKManager& n) { n.VeySDKLogin(); }); }
void VeySDKInterfaceIOS::Logout() { Ask(Native(), [](IOSSDKManager& n) { n.VeySDKLogOut(); }); }
void VeySDKInterfaceIOS::switchAccount() { Ask(Native(), [](IOSSDKManager& n) { n.VeySDKSwitchAccount(); }); }

void VeySDKInterfaceIOS::submitExtraData(const VEYUserExtraData& userExtraData) {
    if (auto json = JsonText::Write(userExtraData.ToJson(), "the role data"))
        Ask(Native(), [&](IOSSDKManager& n) { n.submitExtraData(*json); });
}

void VeySDKInterfaceIOS::Exit() { Ask(Native(), [](IOSSDKManager& n) { n.VeyExitSDK(); }); }

void VeySDKInterfaceIOS::Pay(const std::optional<VEYPayParams>& payParams) {
    // An absent order is passed on as a null pointer so that checkPayRecord judges that case too.
    // The dereference after it relies on the check answering false for null.
    if (checkPayRecord(payParams ? &*payParams : nullptr)) Pay(*payParams);
}

void VeySDKInterfaceIOS::Pay(const VEYPayParams& payParams) {
    // Checked here as well because callers can reach this overload directly; an order coming from
    // the optional overload is therefore checked twice.
    if (!checkPayRecord(&payParams)) return;
    if (auto json = JsonText::Write(payParams.ToJson(), "the purchase order"))
        Ask(Native(), [&](IOSSDKManager& n) { n.VeySDKPay(*json); });
}

void VeySDKInterfaceIOS::SetPropDeliveredComplete(const std::string& orderId) {
    Ask(Native(), [&](IOSSDKManager& n) { n.VeySetPropDeliveredComplete(orderId); });
}
void VeySDKInterfaceIOS::Gift(const std::string& code) { Ask(Native(), [&](IOSSDKManager& n) { n.exchangeGiftbag(code); }); }

// ---- ads ----

void VeySDKInterfaceIOS::ShowSplash(const std::string& data) { Ask(Native(), [&](IOSSDKManager& n) { n.VeyShowSplash(data); }); }
// Only the position is passed on; the second argument has no counterpart in the iOS entry point.
void VeySDKInterfaceIOS::ShowBanner(const std::string& position, const std::string&) {
    Ask(Native(), [&](IOSSDKManager& n) { n.VeySdkShowBanner(position); });
}
void VeySDKInterfaceIOS::HideBanner() { Ask(Native(), [](IOSSDKManager& n) { n.VeySdkHiddenBanner(); }); }
bool VeySDKInterfaceIOS::getIntersFlag() { return Ask(Native(), [](IOSSDKManager& n) { return n.GetIntersFlag(); }); }
void VeySDKInterfaceIOS::ShowInters(const std::string& data) {
    Ask(Native(), [&](IOSSDKManager& n) { n.VeySdkShowInters(data); });
}
bool VeySDKInterfaceIOS::getVideoFlag() { return Ask(Native(), [](IOSSDKManager& n) { return n.GetRewradVideoFlag(); }); }
void VeySDKInterfaceIOS::ShowReward(const std::string& data) { Ask(Native(), [&](IOSSDKManager& n) { n.VeySdkShowVideo(data); }); }
// Hidden videos have no flag of their own on iOS: this asks the same question as getVideoFlag, so
// the two agree as long as the native answer does not change.
bool VeySDKInterfaceIOS::getHiddenVideoFlag() {
    return Ask(Native(), [](IOSSDKManager& n) { return n.GetRewradVideoFlag(); });
}
void VeySDKInterfaceIOS::ShowHiddenVideo(const std::string& data) {
    Ask(Native(), [&](IOSSDKManager& n) { n.ShowHiddenVideo(data); });
}
bool VeySDKInterfaceIOS::getBigNativeFlag() { return Ask(Native(), [](IOSSDKManager& n) { return n.GetNativeFlag(); }); }
void VeySDKInterfaceIOS::showBigNative(const std::string& data) { Ask(Native(), [&](IOSSDKManager& n) { n.ShowBigNative(data); }); }
void VeySDKInterfaceIOS::hideBigNative() { Ask(Native(), [](IOSSDKManager& n) { n.HiddenBigNative(); }); }
bool VeySDKInterfaceIOS::getFloatIconFlag() { return Ask(Native(), [](IOSSDKManager& n) { return n.GetFloatIconFlag(); }); }

void VeySDKInterfaceIOS::ShowFloatIcon(float posx, float posy, const std::string& data) {
    Ask(Native(), [&](IOSSDKManager& n) { n.VeyShowFloatIcon(posx, posy, data); });
}

void VeySDKInterfaceIOS::HideFloatIcon() {
    // Logged before the native object is looked up, so the line appears even when there is nothing
    // to call.
    host::Debug::Log("关闭图标/Hide Float Icon");
    Ask(Native(), [](IOSSDKManager& n) { n.VeySdkHideFloatIcon(); });
}

void VeySDKInterfaceIOS::ShowNativeLucency(float posx, float posy, const std::string& data) {
    Ask(Native(), [&](IOSSDKManager& n) { n.VeyShowNativeLucency(posx, posy, data); });
}

void VeySDKInterfaceIOS::HideNativeLucency() {
    host::Debug::Log("关闭透明原生/Hide Native Lucency");
    Ask(Native(), [](IOSSDKManager& n) { n.VeySdkHideNativeLucency(); });
}

// Maps 1 to the game center push, 2 to the game over push and 3 to hiding them. Any other value,
// such as 0, calls no entry point.
void VeySDKInterfaceIOS::CentermutualPush(int valueType) {
    Ask(Native(), [&](IOSSDKManager& n) {
        if (valueType == 1) n.GameCenterMutualPush();
        if (valueType == 2) n.GameOverMutualPush();
        if (valueType == 3) n.HiddenMutualPush();
    });
}

void VeySDKInterfaceIOS::CrossPushAction(int type) { Ask(Native(), [&](IOSSDKManager& n) { n.CrossPushAction(type); }); }

// ---- archives, analytics, pages, queries ----

void VeySDKInterfaceIOS::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    // The version text serves as the key, so saving again under the same version replaces the
    // earlier archive, while different versions are kept side by side.
    Ask(Native(), [&](IOSSDKManager& n) { n.SetUpKeyValueICloudStoreWithKey(GameArchiveVersion, data); });
}

void VeySDKInterfaceIOS::getGameArchive(const std::string& GameArchiveVersion) {
    const std::string stored =
        Ask(Native(), [&](IOSSDKManager& n) { return n.GetKeyValueICloudStoreWithKey(GameArchiveVersion); });
    // The handler gets "" for a version never saved, for a cleared one and when there is no native
    // side; it cannot tell these apart. The delegate is copied first, so the running handler may
    // replace OnGameArchiveResult.
    const TextAction handler = OnGameArchiveResult;
    if (handler) handler(stored);
}

void VeySDKInterfaceIOS::ClearGameArchive(const std::string& gameArchiveVersion) {
    // Clearing stores an empty text instead of removing the key; getGameArchive then reports "",
    // the same as for a version never saved.
    Ask(Native(), [&](IOSSDKManager& n) { n.SetUpKeyValueICloudStoreWithKey(gameArchiveVersion, ""); });
}

void VeySDKInterfaceIOS::UmCustomEvent(const std::string& eventId, const std::optional<std::string>& eventData) {
    // Missing event data is sent as an empty text, so the native side sees no difference between
    // absent and empty data.
    Ask(Native(), [&](IOSSDKManager& n) { n.reportCustomEvents(eventId, eventData.value_or("")); });
}

void VeySDKInterfaceIOS::UmRegisterEvent(const std::string& eventdata) {
    Ask(Native(), [&](IOSSDKManager& n) { n.UmRegisterEvent(eventdata); });
}

void VeySDKInterfaceIOS::setUserProperty(const std::string& param) {
    host::Debug::Log("设置第三方统计用户属性" + param);
    Ask(Native(), [&](IOSSDKManager& n) { n.SetUserProperty(param); });
}

void VeySDKInterfaceIOS::getGameObbRes(const std::string& version) {
    Ask(Native(), [&](IOSSDKManager& n) { n.getVeyGameData(version); });
}

void VeySDKInterfaceIOS::getBlockedWords(const std::string& words) {
    Ask(Native(), [&](IOSSDKManager& n) { n.VeyGetBlockedWords(words); });
}

// Without a native side this is 0, which differs from the manager's default answer of 1.
int VeySDKInterfaceIOS::requestChannelValue() {
    return Ask(Native(), [](IOSSDKManager& n) { return n.VeyRequestChannelValue(); });
}
// Here too the two cases differ: false without a native side, but true from a manager left at its
// defaults.
bool VeySDKInterfaceIOS::isSingleGame() { return Ask(Native(), [](IOSSDKManager& n) { return n.isSingleGame(); }); }
bool VeySDKInterfaceIOS::getCustomSwitch() { return Ask(Native(), [](IOSSDKManager& n) { return n.GetCustomSwitch(); }); }
void VeySDKInterfaceIOS::Openforum() { Ask(Native(), [](IOSSDKManager& n) { n.openforum(); }); }
std::int64_t VeySDKInterfaceIOS::getNewTime() { return Ask(Native(), [](IOSSDKManager& n) { return n.getNewTime(); }); }

// ---- platform extras ----

void VeySDKInterfaceIOS::OpenMoreGame() { host::Debug::Log("ios端SDK未实现更多游戏接口"); }

// Only writes a log line with the requested time; no native entry point is called, so nothing
// vibrates.
void VeySDKInterfaceIOS::setVibrator(std::int64_t vibratorTime) {
    host::Debug::Log("ios端SDK未实现振动功能：vibratorTime" + std::to_string(vibratorTime));
}

void VeySDKInterfaceIOS::ShowAchievementUI() { Ask(Native(), [](IOSSDKManager& n) { n.ShowAchievementUI(); }); }
// The progress is handed on as given, with no clamping or scaling, so its range is up to the
// caller.
void VeySDKInterfaceIOS::SetAchievementProgress(const std::string& achievementId, float progress) {
    Ask(Native(), [&](IOSSDKManager& n) { n.SetAchievementProgress(achievementId, progress); });
}
void VeySDKInterfaceIOS::HideAchievementUI() { Ask(Native(), [](IOSSDKManager& n) { n.HideAchievementUI(); }); }
void VeySDKInterfaceIOS::ShowLeaderboards() { Ask(Native(), [](IOSSDKManager& n) { n.ShowLeaderboards(); }); }
void VeySDKInterfaceIOS::SetLeaderboardsProgress(const std::string& rankingId, float progress) {
    Ask(Native(), [&](IOSSDKManager& n) { n.SetLeaderboardsProgress(rankingId, progress); });
}
void VeySDKInterfaceIOS::HideLeaderboards() { Ask(Native(), [](IOSSDKManager& n) { n.HideLeaderboards(); }); }
// Reaches the native side as ShowRating, the name to look for in the manager's recorded calls.
void VeySDKInterfaceIOS::Rate(const std::string& appId) { Ask(Native(), [&](IOSSDKManager& n) { n.ShowRating(appId); }); }
void VeySDKInterfaceIOS::CopyCommentContent() { Ask(Native(), [](IOSSDKManager& n) { n.CopyCommentContent(); }); }
void VeySDKInterfaceIOS::GameCenter() { Ask(Native(), [](IOSSDKManager& n) { n.GameCenter(); }); }
void VeySDKInterfaceIOS::OpenURL(const std::string& urlStr) { Ask(Native(), [&](IOSSDKManager& n) { n.OpenURL(urlStr); }); }

}  // namespace VeySDK
