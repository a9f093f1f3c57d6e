/*
 * Connects game calls to the channel SDK and carries the SDK's answers back into the game. Start
 * logs in, then installs the handlers for pay results and gift codes; each answer arrives later
 * through such a delegate. Rewarded videos share one pair of fields, the callback and the
 * placement, which ShowRewardedVideo fills and OnAdShowSuccess reads. Handlers that outlive the
 * call look their target up again when they run, so a destroyed object is skipped and not called.
 */
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Analytics/ResourceSource.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

// Turns a missing facade into an exception, so callers can use the reference without a null test.
// Only OnApplicationQuit goes round it.
VeySDK::VeySDKManager& Facade() {
    VeySDK::VeySDKManager* facade = VeySDK::VeySDKManager::Instance();
    if (!facade) throw std::runtime_error("the channel SDK is gone");
    return *facade;
}

// The registered manager, or none without the "missing" line: callers say what was lost.
IAPManager* LiveIAPManager() {
    return IAPManager::IsInstanceValid() ? IAPManager::Instance() : nullptr;
}

}  // namespace

void VEYSDKHandler::Start() {
    InitializeLogin();
    InitializeIAP();
    InitializeRedemptionCode();
}

// Asks for the instance directly because Facade() would throw: at quit a facade that is already
// gone just means there is nothing to tell.
void VEYSDKHandler::OnApplicationQuit() {
    if (auto* facade = VeySDK::VeySDKManager::Instance()) facade->Exit();
}

// ---- start-up ----

std::string VEYSDKHandler::LoginSuccessLine(const std::string& loginData) {
    return "Login Success: (" + std::to_string(loginData.size()) + " characters)";
}

// The handler captures nothing, since LoginSuccessLine is static; it stays valid even after this
// object is destroyed.
void VEYSDKHandler::InitializeLogin() {
    VeySDK::VeySDKManager& facade = Facade();
    facade.Login();
    VeySDK::VeySDKManager::_veySDKInterface().OnLoginSuccess = [](const std::string& message) {
        host::Debug::Log(LoginSuccessLine(message));
    };
}

// A missing IAPManager costs the product list but does not stop the pay handler from being
// installed.
void VEYSDKHandler::InitializeIAP() {
    if (IAPManager* iap = LiveIAPManager())
        iap->BuildProductsModelVEYSDK();
    else
        host::Debug::LogError("VEYSDKHandler: no IAPManager, so no product list and no pay results");
    VeySDK::VeySDKManager::_veySDKInterface().OnPayResult = [](int code, const std::string& productId,
                                                               const std::string& orderId) {
        // Looked up again for each result and not captured at start-up, so a manager registered
        // later still gets its results. When there is none, the log line keeps the code and order
        // id.
        if (IAPManager* iap = LiveIAPManager())
            iap->OnPayResult(code, productId, orderId);
        else
            host::Debug::LogError("Pay result " + std::to_string(code) + " of order \"" + orderId +
                                  "\" reached no IAPManager");
    };
}

// The delegate can outlive this object, so it holds a Ref and tests it on each answer. A raw this
// would dangle after the handler is destroyed.
void VEYSDKHandler::InitializeRedemptionCode() {
    host::Ref<VEYSDKHandler> self(this);
    VeySDK::VeySDKManager::_veySDKInterface().OnRedeemResult =
        [self](int propNumber, const std::string& propType, const std::string& message,
               const std::string& list) {
            if (VEYSDKHandler* handler = self.Get())
                handler->OnRedeemResult(propNumber, propType, message, list);
        };
}

// ---- ads ----

bool VEYSDKHandler::HasAdsRewardedVideo() {
    return Facade().IsVideoFlag();
}

// Both fields are set before the SDK is called, so OnAdShowSuccess finds them filled however soon
// the report comes.
void VEYSDKHandler::ShowRewardedVideo(AdsType type, RewardCallback callback) {
    onAdShowSuccess = std::move(callback);
    adsType = type;
    host::Ref<VEYSDKHandler> self(this);
    Facade().ShowReward(
        [self] {
            if (VEYSDKHandler* handler = self.Get()) handler->OnAdShowSuccess();
        },
        {});
}

// Works out the reward from the stored placement, pays it through the callback, then logs the
// event. The event is logged even when no callback was given.
void VEYSDKHandler::OnAdShowSuccess() {
    int amount = QLXDefine::GetVeySDKRewardAds(adsType);
    // Multiplying before dividing matters, as 20 / 100 alone is 0 in integers. An amount of 12
    // gives 240 / 100 = 2 and pays 14; an amount of 4 gives 80 / 100 = 0 and stays 4, so the extra
    // starts at 5.
    amount = amount + amount * 20 / 100;
    // An empty std::function throws when called, hence the test.
    if (onAdShowSuccess) onAdShowSuccess(amount);
    QLX::AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_rewarded, AnalyticParam::context,
                                       QLXUtil::EnumName(adsType));
}

bool VEYSDKHandler::HasAdsInterstitial() {
    return Facade().IsInterFlag();
}

// The placement is captured by value and adsType is left alone, so an interstitial does not
// disturb the state of a rewarded video.
void VEYSDKHandler::ShowInterstitial(AdsType type) {
    Facade().ShowInters({.onAdShowSuccess = [type] {
        QLX::AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context,
                                           QLXUtil::EnumName(type));
    }});
}

// The flag changes only after the SDK call returns; if Facade() throws, it keeps its old value.
// HideBannerAd follows the same order.
void VEYSDKHandler::ShowBannerAd() {
    Facade().ShowBanner("1");
    IsBannerAdShowing = true;
}

void VEYSDKHandler::HideBannerAd() {
    Facade().HidenBanner();
    IsBannerAdShowing = false;
}

// ---- analytics ----

void VEYSDKHandler::UmCustomeEvent(const std::string& eventId) {
    Facade().UmCustomeEvent(eventId);
}

void VEYSDKHandler::UmCustomeEventDictionary(const std::string& eventId,
                                             const VeySDK::VeySDKManager::EventData& eventData) {
    Facade().UmCustomeEventDictionary(eventId, eventData);
}

void VEYSDKHandler::SetUserProperty(const std::string& param) {
    Facade().SetUserProperty(param);
}

// ---- gift codes ----

void VEYSDKHandler::CodeRedemption(const std::string& code) {
    // Nothing is returned here: the outcome comes through the delegate that
    // InitializeRedemptionCode installs, so that step has to run first.
    Facade().GetGift(code);
}

// Checks the answer in stages, and each failed stage shows the same invalid-code alert and
// returns. The valid-code alert is reached only after the grant itself has returned true.
void VEYSDKHandler::OnRedeemResult(int propNumber, const std::string& propType, const std::string& message,
                                   const std::string&) {
    auto alert = [](const char* key, tarn::ui::AlertType type) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString(key, LocalizationCategory::SettingPopup), type);
    };
    if (message != "success") {
        alert("txtCouponInvalid", tarn::ui::AlertType::Error);
        return;
    }
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    const std::optional<Grant> grant = GrantOf(propType);
    // This test is what allows *grant and *hub to be dereferenced below. It also stops a zero or
    // negative number before it reaches the player's data.
    if (!grant || propNumber <= 0 || !hub) {
        host::Debug::LogError("Gift code answer not granted: prop type \"" + propType + "\", number " +
                              std::to_string(propNumber) + (hub ? "" : ", no player data"));
        alert("txtCouponInvalid", tarn::ui::AlertType::Error);
        return;
    }
    if (!(*grant)(*hub, propNumber, QLXUtil::EnumName(ResourceSource::RedemptionCode))) {
        host::Debug::LogError("Gift code grant of " + std::to_string(propNumber) + " \"" + propType +
                              "\" was refused");
        alert("txtCouponInvalid", tarn::ui::AlertType::Error);
        return;
    }
    alert("txtCouponValid", tarn::ui::AlertType::Normal);
}

// Finds the function that credits a prop type, matching the text exactly, case included. An
// unknown type gives nullopt, which OnRedeemResult treats as a failed code.
std::optional<VEYSDKHandler::Grant> VEYSDKHandler::GrantOf(const std::string& propType) {
    using Source = const std::string&;
    // Built once, on the first call. The entries capture nothing and receive the player's data as
    // an argument, so keeping them for the whole run holds no stale pointer. A new prop type needs
    // just one more row.
    static const std::map<std::string, Grant, std::less<>> grants = {
        {"tmkqdjq", [](PlayerDatabase& db, int n, Source s) { return db.Properties().AddVoucher(n, s); }},
        {"tmkqjb", [](PlayerDatabase& db, int n, Source s) { return db.Properties().AddCoin(n, s); }},
        {"tmkqzs", [](PlayerDatabase& db, int n, Source s) { return db.Properties().AddGem(n, s); }},
        {"tmkqtl", [](PlayerDatabase& db, int n, Source s) { return db.Energy().AddEnergy(n, s); }},
        {"tmkqmt", [](PlayerDatabase& db, int n, Source s) { return db.Properties().AddWood(n, s); }},
    };
    const auto found = grants.find(propType);
    if (found == grants.end()) return std::nullopt;
    return found->second;
}

}  // namespace velmo
