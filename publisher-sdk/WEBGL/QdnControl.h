#pragma once
// QdnControl: the ad control of mini-game builds. It turns the server's ad configuration into flat
// settings, asks the platform's slot factory for one slot per enabled kind, picks the kind of each
// interstitial by weight, and caps interstitials, forced videos and banners. One instance for the process;
// its counters start at 0 and are never saved. Every line it writes starts with TAG.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "publisher-sdk/WEBGL/AdvertParams.h"
#include "publisher-sdk/WEBGL/QdnAdInterface.h"
#include "publisher-sdk/WEBGL/QdnManageAdInterface.h"

namespace VeySDK {

class QdnControl {
public:
    static inline const std::string TAG = "VEYSDK-Mini-Qdn:";

    static QdnControl& Instance();

    std::shared_ptr<QdnManageAdInterface> qdnManageAd;
    std::optional<AdvertParams> advertParams;

    bool isAdSwitch = false, splashSwitch = false, nativeSplashSwitch = false, bannerSwitch = false,
         nativeBannerSwitch = false;
    int refreshRate = 30, loadIntervalTime = 0;
    std::string priority;
    int bannermaxCloseNum = 0;
    bool intersSwitch = false, intersVideoSwitch = false, nativeIntersSwitch = false, nativeBigSwitch = false;
    int interstStartNum = 0, interstIntervalNum = 0, interstIntervalTime = 0;
    bool interstEnableSwitch = false;
    int intersRatio = 0, nativeIntersRatio = 0, intersVideoRatio = 0, incentiveVideoRatio = 0,
        splashAdvertRatio = 0;
    bool delayedSwitch = false;
    int ejectionTime = 0, ejectionEndTime = 0, ejectionInterval = 0;
    bool videoSwitch = false, videoEnableSwitch = false;
    int videoStartNum = 0, videolimitNum = 0, videoIntervalTime = 0;
    bool floatSwitch = false, nativeLucencySwitch = false, customSwitch = false;
    std::vector<std::string> bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId,
        nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId;

    int bannerCloseNum = 0;
    int InStartNum = 0;                  // interstitial requests
    long long Inlasttime = 0;            // ms since 1970 UTC of the last interstitial shown
    float delayedtime = 0;               // seconds
    int VdStartNum = 0;                  // forced-video requests
    int VdCount = 0;                     // forced videos shown
    long long Vdlasttime = 0;            // ms since 1970 UTC
    std::string interstFalg = "inters";  // the interstitial kind chosen last

    // Called by the platform's integration before the configuration arrives.
    void setQdnManageAdInterface(std::shared_ptr<QdnManageAdInterface> factory);
    // Checks the whole configuration, then applies it and makes the slots. A configuration that cannot
    // be read changes nothing.
    void analysisQdnControlData(const std::string& text);
    void Init();

    std::string getInterstControl();
    // The interstitial kind for the draw r in [0, total weight) over the kinds with weight >= 1, in order.
    static std::string InterstKindAt(const std::vector<std::pair<std::string, int>>& weighted, long long r);

    bool getIntersFlag();
    void showInterst(const std::string& data);
    bool getVideoFlag();
    void showReward(const std::string& data);
    bool getHiddenVideoFlag();
    void showHiddenVideo(const std::string& data);
    bool getIntersVideoFlag();
    void showIntersVideo(const std::string& data);
    bool getNativeIntersFlag();
    void showNativeInters(const std::string& data);
    bool getBigNativeFlag();
    void showBigNative(const std::string& data);
    void hideBigNative();
    bool getFloatIconFlag();
    void showFloatIcon(const std::string& data, float x, float y);
    void hideFloatIcon();
    bool getNativeLucencyFlag();
    void showNativeLucency(const std::string& data, float x, float y);
    void hideNativeLucency();
    void showBnner(const std::string& position, const std::string& data);
    void hideBnner();
    void showSplash(const std::string& data) { (void)data; }
    void checkBigNative() {}

    // The slot of a type, or none without a factory or when it serves none.
    std::shared_ptr<QdnAdInterface> SlotFor(QdnAdType type) const;

    // A fresh controller, as at launch. For tests.
    static void ResetForTests();

private:
    QdnControl() = default;
    bool Flag(QdnAdType type, const std::string& name);
    void Show(QdnAdType type, const std::string& name, const std::string& data);
    void ShowAt(QdnAdType type, const std::string& name, const std::string& data, float x, float y);
    void Hide(QdnAdType type, const std::string& name);
    void Apply(const AdvertParams& params);
    void ShowInterstKind(const std::string& kind, const std::string& data);
    // The banner slot the configuration prefers, or none.
    std::shared_ptr<QdnAdInterface> BannerChoice() const;
    static long long getTimeLong();
};

}  // namespace VeySDK
