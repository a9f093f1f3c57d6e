#include "game/Scripts/VEYSDK/VEYSDKHandler.h"

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

VeySDK::VeySDKManager& Facade() {
    VeySDK::VeySDKManager* facade = VeySDK::VeySDKManager::Instance();
    if (!facade) throw std::runtime_error("the channel SDK is gone");
    return *facade;
}

}  // namespace

void VEYSDKHandler::Start() {
    InitializeLogin();
    InitializeIAP();
    InitializeRedemptionCode();
}

void VEYSDKHandler::OnApplicationQuit() {
    if (auto* facade = VeySDK::VeySDKManager::Instance()) facade->Exit();
}

// ---- start-up ----

std::string VEYSDKHandler::LoginSuccessLine(const std::string& loginData) {
    return "Login Success: (" + std::to_string(loginData.size()) + " characters)";
}

void VEYSDKHandler::InitializeLogin() {
    VeySDK::VeySDKManager& facade = Facade();
    facade.Login();
    VeySDK::VeySDKManager::_veySDKInterface().OnLoginSuccess = [](const std::string& message) {
        host::Debug::Log(LoginSuccessLine(message));
    };
}

void VEYSDKHandler::InitializeIAP() {
    if (IAPManager* iap = IAPManager::IsInstanceValid() ? IAPManager::Instance() : nullptr)
        iap->BuildProductsModelVEYSDK();
    else
        host::Debug::LogError("VEYSDKHandler: no IAPManager, so no product list and no pay results");
    VeySDK::VeySDKManager::_veySDKInterface().OnPayResult = [](int code, const std::string& productId,
                                                                 const std::string& orderId) {
        if (IAPManager* iap = IAPManager::IsInstanceValid() ? IAPManager::Instance() : nullptr)
            iap->OnPayResult(code, productId, orderId);
        else
            host::Debug::LogError("Pay result " + std::to_string(code) + " of order \"" + orderId +
                                  "\" reached no IAPManager");
    };
}

void VEYSDKHandler::InitializeRedemptionCode() {
    host::Ref<VEYSDKHandler> self(this);
    VeySDK::VeySDKManager::_veySDKInterface().OnRedeemResult =
        [self](int propNumber, const std::string& propType, const std::string& message, const std::string& list) {
            if (VEYSDKHandler* handler = self.Get()) handler->OnRedeemResult(propNumber, propType, message, list);
        };
}

// ---- ads ----

bool VEYSDKHandler::HasAdsRewardedVideo() { return Facade().IsVideoFlag(); }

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

void VEYSDKHandler::OnAdShowSuccess() {
    int amount = QLXDefine::GetVeySDKRewardAds(adsType);
    amount = amount + amount * 20 / 100;
    if (onAdShowSuccess) onAdShowSuccess(amount);
    QLX::AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_rewarded, AnalyticParam::context,
                                       QLXUtil::EnumName(adsType));
}

bool VEYSDKHandler::HasAdsInterstitial() { return Facade().IsInterFlag(); }

void VEYSDKHandler::ShowInterstitial(AdsType type) {
    Facade().ShowInters({.onAdShowSuccess = [type] {
        QLX::AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context,
                                           QLXUtil::EnumName(type));
    }});
}

void VEYSDKHandler::ShowBannerAd() {
    Facade().ShowBanner("1");
    IsBannerAdShowing = true;
}

void VEYSDKHandler::HideBannerAd() {
    Facade().HidenBanner();
    IsBannerAdShowing = false;
}

// ---- analytics ----

void VEYSDKHandler::UmCustomeEvent(const std::string& eventId) { Facade().UmCustomeEvent(eventId); }

void VEYSDKHandler::UmCustomeEventDictionary(const std::string& eventId,
                                             const VeySDK::VeySDKManager::EventData& eventData) {
    Facade().UmCustomeEventDictionary(eventId, eventData);
}

void VEYSDKHandler::SetUserProperty(const std::string& param) { Facade().SetUserProperty(param); }

// ---- gift codes ----

void VEYSDKHandler::CodeRedemption(const std::string& code) { Facade().GetGift(code); }

void VEYSDKHandler::OnRedeemResult(int propNumber, const std::string& propType, const std::string& message,
                                   const std::string&) {
    if (message != "success") {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtCouponInvalid", LocalizationCategory::SettingPopup),
            tarn::ui::AlertType::Error);
        return;
    }
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("txtCouponValid", LocalizationCategory::SettingPopup),
        tarn::ui::AlertType::Normal);
    (void)propNumber;
    (void)propType;
}

}  // namespace velmo
