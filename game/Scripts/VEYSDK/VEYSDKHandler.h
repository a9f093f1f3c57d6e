#pragma once
// VEYSDKHandler: the game's side of the channel SDK for log-in, ads, analytics forwarding and gift codes.
// Game code asks it, never the facade (VeySDK::VeySDKManager), for these things:
//
//   VEYSDKHandler::Instance()->ShowRewardedVideo(AdsType::Free_Coin, [](int amount) { Pay(amount); });
//
// It sits with IAPManager on one object kept across loads, made once the configuration tables are loaded.
// When it starts it logs in and puts its handlers on the channel back end's result delegates (log-in, pay
// results, gift codes), replacing what was there; the pay results go to IAPManager. A rewarded video
// pays the placement's channel amount plus a fifth (integer arithmetic) and only when the channel reports
// it earned. At quit it tells the channel the game exits.

#include <functional>
#include <optional>
#include <string>

#include "game/Scripts/VEYSDK/AdsType.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class PlayerDatabase;

class VEYSDKHandler : public tarn::ManualSingletonActor<VEYSDKHandler> {
public:
    using RewardCallback = std::function<void(int amount)>;

    // The callback of the rewarded video in progress; the next ShowRewardedVideo replaces it.
    RewardCallback onAdShowSuccess;
    // The placement of the rewarded video in progress.
    AdsType adsType = AdsType::Unknow;
    // Between ShowBannerAd and HideBannerAd.
    bool IsBannerAdShowing = false;

    // ---- ads ----
    bool HasAdsRewardedVideo();
    // The callback runs with the reward when the channel reports the video earned; then "ads_rewarded" is
    // logged with the placement's name as "context". A video not earned never calls back.
    void ShowRewardedVideo(AdsType type, RewardCallback callback);
    bool HasAdsInterstitial();
    // Logs "ads_inters" when the channel reports it shown.
    void ShowInterstitial(AdsType type);
    void ShowBannerAd();
    void HideBannerAd();

    // ---- analytics, unchanged to the facade ----
    void UmCustomeEvent(const std::string& eventId);
    void UmCustomeEventDictionary(const std::string& eventId,
                                  const VeySDK::VeySDKManager::EventData& eventData);
    void SetUserProperty(const std::string& param);

    // ---- gift codes: the answer reaches OnRedeemResult ----
    void CodeRedemption(const std::string& code);

    // ---- start-up steps, in this order ----
    void InitializeLogin();
    void InitializeIAP();
    void InitializeRedemptionCode();
    void InitializeAds() {}

    // ---- what the back end's delegates run ----
    // The reward step of an earned rewarded video.
    void OnAdShowSuccess();
    // Only exactly "success" is a valid code: the grant of propNumber units of the prop type ("tmkqdjq"
    // vouchers, "tmkqjb" coins, "tmkqzs" gems, "tmkqtl" energy, "tmkqmt" wood), with the source
    // "RedemptionCode", then the valid-code alert. Anything else, an unknown prop type, a number below 1
    // or a grant the player's data refuses (an error line) shows the invalid-code alert.
    void OnRedeemResult(int propNumber, const std::string& propType, const std::string& message,
                        const std::string& propList);

    // The log line of a log-in: the channel's data may hold a token, so only its length is written.
    static std::string LoginSuccessLine(const std::string& loginData);

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    // A gift code's grant of n units with the source text; false when the part refused it.
    using Grant = std::function<bool(PlayerDatabase&, int n, const std::string& source)>;
    static std::optional<Grant> GrantOf(const std::string& propType);
};

}  // namespace velmo
