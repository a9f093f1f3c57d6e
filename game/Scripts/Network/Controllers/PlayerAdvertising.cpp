/*
 * Passes the ad questions and requests of the screens on to the SDK handler, which is looked up
 * afresh on each call, so no pointer to it is kept. Without a handler the queries answer false and
 * the requests do nothing more.
 */
#include "game/Scripts/Network/Controllers/PlayerAdvertising.h"

#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

// The handler without the missing-instance line: readiness is polled, and no handler means no ads.
VEYSDKHandler* Handler() { return VEYSDKHandler::IsInstanceValid() ? VEYSDKHandler::Instance() : nullptr; }

}  // namespace

bool PlayerAdvertising::HasAdsRewardedVideo(AdsType, bool) const {
    VEYSDKHandler* handler = Handler();
    return handler && handler->HasAdsRewardedVideo();
}

void PlayerAdvertising::WatchRewardedVideo(AdsType type, std::function<void(int)> cb) {
    // Logged before the handler is looked up, so the event counts requests, not videos shown.
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::ads_watch, AnalyticParam::type, QLXUtil::EnumName(type));
    // The direct Instance() call lets a missing handler leave its log line; cb is then dropped
    // uncalled.
    VEYSDKHandler* handler = VEYSDKHandler::Instance();
    if (!handler) return;
    handler->ShowRewardedVideo(type, [cb = std::move(cb)](int amount) {
        // Calling an empty std::function would throw.
        if (cb) cb(amount);
    });
}

bool PlayerAdvertising::HasAdsIntertitials(AdsType) const {
    VEYSDKHandler* handler = Handler();
    return handler && handler->HasAdsInterstitial();
}

void PlayerAdvertising::ShowBannerAd(AdsType, bool alert) {
    if (alert) tarn::ui::UIManager::ShowAlertMessage("Show Banner Ad", tarn::ui::AlertType::Normal);
    if (VEYSDKHandler* handler = Handler()) handler->ShowBannerAd();
}

void PlayerAdvertising::HideBannerAds() {
    if (VEYSDKHandler* handler = Handler()) handler->HideBannerAd();
}

bool PlayerAdvertising::IsShowingBannerAd() const {
    VEYSDKHandler* handler = Handler();
    return handler && handler->IsBannerAdShowing;
}

}  // namespace velmo
