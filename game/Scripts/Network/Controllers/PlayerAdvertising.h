#pragma once
// PlayerAdvertising: the player data hub's ads facade (PlayerDatabase::Advertising) over VEYSDKHandler.
// Screens ask it whether a rewarded video is ready and ask it to play one when the player chooses to watch
// an ad for a reward. It holds no data and takes no part in loading or reloading. The game shows no banner;
// the banner operations only pass through. Without a VEYSDKHandler nothing is ready and nothing plays.
//
//   if (ads.HasAdsRewardedVideo(AdsType::Free_Hint, true))
//       ads.WatchRewardedVideo(AdsType::Free_Hint, [this](int amount) { PayHints(amount); });

#include <functional>

#include "game/Scripts/VEYSDK/AdsType.h"

namespace velmo {

class PlayerAdvertising {
public:
    virtual ~PlayerAdvertising() = default;

    // The arguments are not consulted.
    bool HasAdsRewardedVideo(AdsType adsType, bool addAnalytics) const;
    // Logs "ads_watch" with the placement's name as "type", then asks for the video; cb runs with the reward
    // only for a video watched to the end, later, on the main thread. An empty cb is never called.
    void WatchRewardedVideo(AdsType type, std::function<void(int)> cb);
    bool HasAdsIntertitials(AdsType adsType) const;

    // With alert, a "Show Banner Ad" alert first.
    void ShowBannerAd(AdsType type, bool alert);
    void HideBannerAds();
    bool IsShowingBannerAd() const;
    void LoadBannerAds(AdsType) {}
    bool HasLoadedBannerAd() const { return true; }
    bool HasAdsBanner(AdsType) const { return true; }
};

}  // namespace velmo
