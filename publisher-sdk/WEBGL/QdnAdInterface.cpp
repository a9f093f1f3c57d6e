/*
 * Runs an ad slot's cycle of loading, showing and reporting. Init copies the id lists, loads once
 * and starts a timer whose ticks go back through loadAD, which picks a unit id and calls the
 * derived class's load. The platform's answers arrive in OnLoad, OnShow and OnClose, which update
 * isload and failnum, the two values that decide whether the next loadAD does anything. They then
 * pass a status to AdCallback, which fills an AdParams for the back end's handler and for
 * analytics.
 */
#include "publisher-sdk/WEBGL/QdnAdInterface.h"

#include <exception>
#include <memory>

#include "host/core/Debug.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/AdParams.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/HttpRequest.h"
#include "publisher-sdk/WEBGL/QdnControl.h"

namespace VeySDK {

// Merges slot types into the coarser kinds that choose the handler in AdCallback; a rewarded and a
// forced video both report as video.
int QdnAdInterface::ResultKind(QdnAdType type) {
    switch (type) {
        case QdnAdType::Splash:
        case QdnAdType::NativeSplash:
            return AdParams::AD_TYPE_SPLASH;
        case QdnAdType::Banner:
        case QdnAdType::NativeBanner:
            return AdParams::AD_TYPE_BANNER;
        case QdnAdType::Interst:
        case QdnAdType::NativeInterst:
        case QdnAdType::InterstVideo:
            return AdParams::AD_TYPE_INTERSTITIAL;
        case QdnAdType::Reward:
        case QdnAdType::HiddenVideo:
            return AdParams::AD_TYPE_VIDEO;
        case QdnAdType::NativeBig:
            return AdParams::AD_TYPE_NATIVEBIG;
        case QdnAdType::FloatIcon:
            return AdParams::AD_TYPE_FLOAT_ICON;
        case QdnAdType::NativeLucency:
            return AdParams::AD_TYPE_NATIVE_LUCENCY;
    }
    // Reached when the type matches no case, which is possible because adtype is a plain int cast
    // back to the enum.
    return AdParams::AD_TYPE_UNKNOW;
}

// The slot must already be owned by a shared_ptr, or weak_from_this gives an empty pointer and the
// ticks do nothing. Call it once per slot, since each call starts another repeating timer.
void QdnAdInterface::Init(QdnAdType type) {
    adtype = static_cast<int>(type);
    const QdnControl& control = QdnControl::Instance();
    bannerAdvertId = control.bannerAdvertId;
    intersAdvertId = control.intersAdvertId;
    incentiveVideoAdvertId = control.incentiveVideoAdvertId;
    nativeBannerAdvertId = control.nativeBannerAdvertId;
    nativeIntersAdvertId = control.nativeIntersAdvertId;
    nativeBigPictureAdvertId = control.nativeBigPictureAdvertId;
    floatIconAdvertId = control.floatIconAdvertId;
    // Must follow the copying of the lists, which loadAD reads; the timer's first run comes only
    // after 5 s.
    loadAD(type);
    HttpRequest* http = HttpRequest::Instance();
    if (!http) return;
    // The factory owns the slot; a reload after it let go does nothing.
    std::weak_ptr<QdnAdInterface> self = weak_from_this();
    http->setDelayTime(5.0f, -1, [self, type] {
        if (auto slot = self.lock()) slot->loadAD(type);
    });
}

void QdnAdInterface::loadAD(QdnAdType type) {
    // A loaded slot is left alone. Counts 0 to 9 still try and 10 blocks, until OnShow, OnClose or
    // a successful load sets failnum back to 0.
    if (isload || failnum > 9) return;
    const std::vector<std::string>* ids = nullptr;
    switch (type) {
        case QdnAdType::Banner:
            ids = &bannerAdvertId;
            break;
        case QdnAdType::Interst:
            ids = &intersAdvertId;
            break;
        case QdnAdType::Reward:
        case QdnAdType::HiddenVideo:
            ids = &incentiveVideoAdvertId;
            break;
        case QdnAdType::NativeBig:
            ids = &nativeBigPictureAdvertId;
            break;
        case QdnAdType::FloatIcon:
            ids = &floatIconAdvertId;
            break;
        case QdnAdType::NativeBanner:
            ids = &nativeBannerAdvertId;
            break;
        case QdnAdType::NativeInterst:
            ids = &nativeIntersAdvertId;
            break;
        default:
            break;  // splash, lucency, native splash and interstitial video load without a unit id
    }
    // Without a list, or with an empty one, load is not called and adid keeps its last value,
    // though the counter below still advances. The check also keeps the modulo from dividing by
    // zero.
    if (ids && !ids->empty()) {
        // The forced video takes the id after the one the rewarded video would take.
        const long long k = static_cast<long long>(nextnum) + (type == QdnAdType::HiddenVideo ? 1 : 0);
        // Stored before load, so that a result reported from inside that call already carries the
        // right id.
        adid = (*ids)[static_cast<std::size_t>(k % static_cast<long long>(ids->size()))];
        load(adid);
    }
    // Advances on each attempt, not just on success, so a failed id is followed by the next one in
    // the list.
    ++nextnum;
}

void QdnAdInterface::OnLoad(bool loaded, const std::string& message) {
    (void)message;
    isload = loaded;
    if (loaded) {
        // Clearing the count here means only consecutive failures add up to the limit.
        failnum = 0;
        AdCallback(AdParams::AD_LOAD_SUCCESS);
    } else {
        ++failnum;
        AdCallback(AdParams::AD_LOAD_FAILED);
    }
}

void QdnAdInterface::OnShow(bool shown, const std::string& message) {
    (void)message;
    isShow = shown;
    // Cleared even when showing failed, which lets a blocked slot load again. isload is not
    // touched, so a loaded slot is not reloaded by the timer before OnClose.
    failnum = 0;
    AdCallback(shown ? AdParams::AD_SHOW_SUCCESS : AdParams::AD_SHOW_FAILED);
}

void QdnAdInterface::OnClose() {
    failnum = 0;
    // Must come before loadAD, which returns at once while isload is true.
    isload = isShow = false;
    loadAD(static_cast<QdnAdType>(adtype));
    AdCallback(AdParams::AD_CLOSE);
}

void QdnAdInterface::OnClick() {
    AdCallback(AdParams::AD_CLICK);
}

// Goes straight to the back end, past AdCallback: nothing is tracked, and an exception from the
// handler reaches the caller.
void QdnAdInterface::RewardCallBack(const std::string& code) {
    VeySDKInterface& backEnd = VeySDKManager::_veySDKInterface();
    if (backEnd.OnRewardVideo) backEnd.OnRewardVideo(code);
}

void QdnAdInterface::AdCallback(int status) {
    // Handlers are foreign code; a std::exception from one is logged here instead of travelling
    // into the platform's callback, and the tracking after it is then skipped.
    try {
        AdParams ad;
        const GameSetting* setting = GameSetting::Instance();
        // Falls to "default" when there is no GameSetting or neither platform matches.
        ad.platform = setting && setting->IsWeiXin()   ? "weixin"
                      : setting && setting->IsTiKTok() ? "tiktok"
                                                       : "default";
        ad.adCode = adid;
        // Keeps the exact slot type, which adType loses by merging several into one kind.
        ad.adSource = std::to_string(adtype);
        ad.adType = ResultKind(static_cast<QdnAdType>(adtype));
        ad.adStatus = status;
        ad.error = "";
        ad.gamedata = gamedata;

        VeySDKInterface& backEnd = VeySDKManager::_veySDKInterface();
        // Points at the back end's own handler member, and stays null for a kind without one.
        VeySDKInterface::AdAction* delegate = nullptr;
        switch (ad.adType) {
            case AdParams::AD_TYPE_SPLASH:
                delegate = &backEnd.OnSplashResult;
                break;
            case AdParams::AD_TYPE_BANNER:
                delegate = &backEnd.OnBannerResult;
                // Counted before the handler runs, so the handler sees the new number and a throw
                // from it does not lose the close. The count sits in the shared QdnControl, not in
                // this slot.
                if (status == AdParams::AD_CLOSE) ++QdnControl::Instance().bannerCloseNum;
                break;
            case AdParams::AD_TYPE_INTERSTITIAL:
                delegate = &backEnd.OnIntersResult;
                break;
            case AdParams::AD_TYPE_VIDEO:
                delegate = &backEnd.OnVideoResult;
                break;
            case AdParams::AD_TYPE_NATIVEBIG:
                delegate = &backEnd.OnNativeResult;
                break;
            case AdParams::AD_TYPE_FLOAT_ICON:
                delegate = &backEnd.OnFloatIconResult;
                break;
            case AdParams::AD_TYPE_NATIVE_LUCENCY:
                delegate = &backEnd.OnNativeLucencyResult;
                break;
            default:
                break;
        }
        if (delegate && *delegate) (*delegate)(ad);
        // Runs whether or not a handler was set.
        AnalyticsManager::Instance().TrackAdEvent(ad);
    } catch (const std::exception& e) {
        host::Debug::Log(std::string("VEYSDK-Mini-SDK  AdCallback:") + e.what());
    }
}

}  // namespace VeySDK
