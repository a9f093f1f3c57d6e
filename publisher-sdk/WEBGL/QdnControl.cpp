/*
 * Keeps the ad settings of a mini-game and carries out its requests to test, show and hide ads. A
 * configuration text enters through analysisQdnControlData, which checks it, copies it into the
 * flat fields with Apply and starts the enabled slots with Init. Later calls look up their slot by
 * type through SlotFor, and without a slot nothing is shown. Interstitials take two calls:
 * getIntersFlag draws a kind into interstFalg, and showInterst shows the kind stored there. The
 * counters and times behind the limits are moved by the show and hide calls, and Apply leaves them
 * alone.
 */
#include "publisher-sdk/WEBGL/QdnControl.h"

#include <climits>
#include <exception>
#include <stdexcept>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/Random.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/HttpRequest.h"

namespace VeySDK {
namespace {

std::string Text(bool value) {
    return value ? "True" : "False";
}

void Log(const std::string& line) {
    host::Debug::Log(QdnControl::TAG + line);
}

// The ids of one text, in random order; an empty text keeps the earlier list.
void ShuffleInto(const std::string& text, std::vector<std::string>& list) {
    if (text.empty()) return;
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        // Cuts at each semicolon and keeps empty pieces: "a;b" gives two ids, while "a;" gives "a"
        // and an empty one.
        const std::size_t cut = text.find(';', start);
        ids.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    const int n = static_cast<int>(ids.size());
    // Each position swaps with a random one. The upper bound n has to be exclusive, since ids[n]
    // would lie past the end. A single id needs no draw.
    if (n >= 2) {
        for (int i = 0; i < n; ++i)
            std::swap(ids[static_cast<std::size_t>(i)],
                      ids[static_cast<std::size_t>(host::Random::Range(0, n))]);
    }
    list = std::move(ids);
}

// Tells the game a reward result directly, for the case where no slot exists to do it. An unset
// callback is skipped.
void RaiseReward(const std::string& code) {
    VeySDKInterface& backEnd = VeySDKManager::_veySDKInterface();
    if (backEnd.OnRewardVideo) backEnd.OnRewardVideo(code);
}

}  // namespace

QdnControl& QdnControl::Instance() {
    static QdnControl control;
    return control;
}

void QdnControl::ResetForTests() {
    // Assigns over the one instance instead of replacing it, so references taken earlier still
    // point at the live controller. The slot factory is dropped too and must be set again.
    Instance() = QdnControl();
}

// Until this has run with a factory, analysisQdnControlData rejects a configuration that is
// switched on, and the settings stay as they were.
void QdnControl::setQdnManageAdInterface(std::shared_ptr<QdnManageAdInterface> factory) {
    qdnManageAd = std::move(factory);
}

std::shared_ptr<QdnAdInterface> QdnControl::SlotFor(QdnAdType type) const {
    return qdnManageAd ? qdnManageAd->QdnAd(type) : nullptr;
}

void QdnControl::analysisQdnControlData(const std::string& text) {
    // An empty text is what OnAdConfigReply passes when it has neither a fresh nor a stored
    // configuration.
    if (text.empty()) return;
    Log("QdnControl" + text);
    try {
        std::optional<AdvertParams> parsed = AdvertParams::Parse(text);
        // A configuration that is switched off also returns here, so settings applied from an
        // earlier one stay in force.
        if (!parsed || !parsed->advertSwitch) {
            Log("Adall--------No");
            return;
        }
        // Everything that can fail is checked before the first setting changes.
        if (!parsed->adSwitch) throw std::runtime_error("the configuration has no adSwitch");
        if (!qdnManageAd) throw std::runtime_error("no ad slot factory");
        // Moved into the member first, because Apply reads from the stored copy. Init must come
        // last, since it starts slots by the switches Apply has just set.
        advertParams = std::move(parsed);
        Apply(*advertParams);
        Init();
    } catch (const std::exception& e) {
        Log(std::string("Exception-analysisQdnControlData:") + e.what());
    }
}

// Reads p.adSwitch without a test, so the caller must have checked that it is present. The other
// groups are optional, and a missing one keeps the values already held: on a fresh controller
// without adBannerControl, refreshRate stays 30.
void QdnControl::Apply(const AdvertParams& p) {
    isAdSwitch = true;
    const AdSwitch& s = *p.adSwitch;
    customSwitch = s.customSwitch;
    splashSwitch = s.splashSwitch;
    nativeSplashSwitch = s.nativeSplashSwitch;
    bannerSwitch = s.bannerSwitch;
    nativeBannerSwitch = s.nativeBannerSwitch;
    intersSwitch = s.intersSwitch;
    intersVideoSwitch = s.intersVideoSwitch;
    nativeIntersSwitch = s.nativeIntersSwitch;
    nativeBigSwitch = s.nativeBigSwitch;
    videoSwitch = s.videoSwitch;
    floatSwitch = s.floatSwitch;
    nativeLucencySwitch = s.nativeLucencyAdvertSwitch;

    if (const auto& b = p.adBannerControl) {
        refreshRate = b->refreshRate;
        loadIntervalTime = b->loadIntervalTime;
        priority = b->priority;
        bannermaxCloseNum = b->maxCloseNum;
    }
    if (const auto& i = p.adIntersControl) {
        interstStartNum = i->startNum;
        interstIntervalNum = i->intervalNum;
        interstIntervalTime = i->intervalTime;
    }
    if (const auto& c = p.adCombineControl) {
        interstEnableSwitch = c->enableSwitch;
        intersRatio = c->intersRatio;
        nativeIntersRatio = c->nativeIntersRatio;
        intersVideoRatio = c->intersVideoRatio;
        incentiveVideoRatio = c->incentiveVideoRatio;
        splashAdvertRatio = c->splashAdvertRatio;
    }
    if (const auto& d = p.adCombineDelayed) {
        delayedSwitch = d->delayedSwitch;
        ejectionTime = d->ejectionTime;
        ejectionEndTime = d->ejectionEndTime;
        ejectionInterval = d->ejectionInterval;
    }
    if (const auto& v = p.adIncentiveVideoControl) {
        // Separate from videoSwitch: Init starts the HiddenVideo slot on this one alone, while
        // showHiddenVideo asks for both.
        videoEnableSwitch = v->enableSwitch;
        videoStartNum = v->startNum;
        videolimitNum = v->limitNum;
        videoIntervalTime = v->intervalTime;
    }
    if (const auto& ids = p.advertIdMini) {
        ShuffleInto(ids->bannerAdvertId, bannerAdvertId);
        ShuffleInto(ids->intersAdvertId, intersAdvertId);
        ShuffleInto(ids->incentiveVideoAdvertId, incentiveVideoAdvertId);
        ShuffleInto(ids->nativeBannerAdvertId, nativeBannerAdvertId);
        ShuffleInto(ids->nativeIntersAdvertId, nativeIntersAdvertId);
        ShuffleInto(ids->nativeBigPictureAdvertId, nativeBigPictureAdvertId);
        ShuffleInto(ids->floatIconAdvertId, floatIconAdvertId);
    }
}

// Does nothing until Apply has set isAdSwitch. The slots start in the order of the table, splash
// kinds first.
void QdnControl::Init() {
    Log("InitAD--------->" + Text(isAdSwitch));
    if (!isAdSwitch) return;
    const std::pair<bool, QdnAdType> order[] = {
        {splashSwitch, QdnAdType::Splash},
        {nativeSplashSwitch, QdnAdType::NativeSplash},
        {bannerSwitch, QdnAdType::Banner},
        {nativeBannerSwitch, QdnAdType::NativeBanner},
        {intersSwitch, QdnAdType::Interst},
        {intersVideoSwitch, QdnAdType::InterstVideo},
        {nativeIntersSwitch, QdnAdType::NativeInterst},
        {videoSwitch, QdnAdType::Reward},
        {videoEnableSwitch, QdnAdType::HiddenVideo},
        {nativeBigSwitch, QdnAdType::NativeBig},
        {floatSwitch, QdnAdType::FloatIcon},
        {nativeLucencySwitch, QdnAdType::NativeLucency},
    };
    for (const auto& [on, type] : order) {
        if (!on) continue;
        // The factory may serve no slot for an enabled type, and that type is then passed over.
        if (auto slot = SlotFor(type)) slot->Init(type);
    }
}

// Answers false both when the slot is missing and when it has no ad loaded, so a caller cannot
// tell the two apart except by the configuration.
bool QdnControl::Flag(QdnAdType type, const std::string& name) {
    const auto slot = SlotFor(type);
    const bool result = slot && slot->isLoad();
    Log(name + "--------->" + Text(result));
    return result;
}

void QdnControl::Show(QdnAdType type, const std::string& name, const std::string& data) {
    Log(name);
    if (auto slot = SlotFor(type)) {
        // The data must reach the slot before show, which takes no data itself.
        slot->setGameData(data);
        slot->show();
    }
}

void QdnControl::ShowAt(QdnAdType type, const std::string& name, const std::string& data, float x, float y) {
    Log(name);
    if (auto slot = SlotFor(type)) {
        slot->setGameData(data);
        slot->show(x, y);
    }
}

void QdnControl::Hide(QdnAdType type, const std::string& name) {
    Log(name);
    if (auto slot = SlotFor(type)) slot->hide();
}

std::string QdnControl::InterstKindAt(const std::vector<std::pair<std::string, int>>& weighted, long long r) {
    // Walks r down the weights. With inters 30 and nativeInters 70, r = 50 is above 30, so 30 is
    // taken off and the remaining 20 lands on nativeInters. Equality counts as a hit.
    for (const auto& [kind, weight] : weighted) {
        if (r <= weight) return kind;
        r -= weight;
    }
    // Reached for an empty list or an r beyond the sum of the weights; a draw below the total ends
    // inside the loop.
    return "inters";
}

std::string QdnControl::getInterstControl() {
    // The answer when weighting is switched off or no kind has a weight of at least 1.
    std::string result = "inters";
    if (interstEnableSwitch) {
        std::vector<std::pair<std::string, int>> weighted;
        // Wider than the weights, because their sum can pass the int range: three weights of
        // 1,000,000,000 already do.
        long long total = 0;
        for (const auto& [kind, weight] : {std::pair<const char*, int>{"inters", intersRatio},
                                           {"nativeInters", nativeIntersRatio},
                                           {"intersVideo", intersVideoRatio},
                                           {"incentiveVideo", incentiveVideoRatio},
                                           {"splashAdvert", splashAdvertRatio}}) {
            // Zero and negative weights are left out, so they can neither be drawn nor lower the
            // total.
            if (weight < 1) continue;
            weighted.emplace_back(kind, weight);
            total += weight;
        }
        if (!weighted.empty()) {
            // Range takes int bounds, so a total above INT_MAX is drawn by scaling a random
            // fraction to total - 1 instead, and the cast drops the decimals.
            const long long r =
                total <= INT_MAX
                    ? host::Random::Range(0, static_cast<int>(total))
                    : static_cast<long long>(host::Random::value() * static_cast<double>(total - 1));
            result = InterstKindAt(weighted, r);
        }
    }
    Log("getInterstControl--------->" + Text(interstEnableSwitch) + "==" + result);
    return result;
}

// Draws anew on each call and leaves the result in interstFalg, so the kind tested here is the
// kind the next showInterst uses. Calling it again before the show can change that kind.
bool QdnControl::getIntersFlag() {
    interstFalg = getInterstControl();
    bool result = false;
    if (interstFalg == "inters") {
        const auto slot = SlotFor(QdnAdType::Interst);
        result = slot && slot->isLoad();
    } else if (interstFalg == "nativeInters") {
        result = getNativeIntersFlag();
    } else if (interstFalg == "intersVideo") {
        result = getIntersVideoFlag();
    } else if (interstFalg == "incentiveVideo") {
        result = getHiddenVideoFlag();
    } else if (interstFalg == "splashAdvert") {
        result = true;
    }
    Log("getIntersFlag--------->" + Text(result));
    return result;
}

// Gives 0 instead of throwing when there is no clock. The callers store that value as the time of
// the last show, where 0 reads as no show yet.
long long QdnControl::getTimeLong() {
    try {
        if (!host::Engine::HasCurrent()) throw std::runtime_error("no clock");
        return host::Engine::Current().clock().UtcNowMs();
    } catch (const std::exception& e) {
        host::Debug::Log(std::string("getTimeLong Error = ") + e.what());
        return 0;
    }
}

void QdnControl::showInterst(const std::string& data) {
    const long long now = getTimeLong();
    // InStartNum counts the requests before this one. With interstStartNum 2 and
    // interstIntervalNum 3, counts 0, 1 and 2 are refused and 3 and 6 pass. The time rule compares
    // milliseconds: an interstIntervalTime of 30 needs more than 30000 since the last show, and
    // the LL keeps the product out of int range trouble.
    const bool allowed = InStartNum >= interstStartNum &&
                         (interstIntervalNum == 0 || InStartNum % interstIntervalNum == 0) &&
                         (Inlasttime == 0 || now - Inlasttime > interstIntervalTime * 1000LL);
    if (allowed) {
        // Copied now, because another getIntersFlag may change interstFalg before the delayed show
        // runs.
        const std::string kind = interstFalg;
        Log("showInterst--------->Success:" + kind);
        Inlasttime = now;
        // An ejectionInterval of 0 draws a delay for each allowed show; otherwise only requests
        // whose count it divides do. The bounds are in milliseconds, so a draw of 1500 becomes 1.5
        // seconds.
        if (delayedSwitch && (ejectionInterval == 0 || InStartNum % ejectionInterval == 0) &&
            ejectionEndTime != 0) {
            delayedtime = static_cast<float>(host::Random::Range(ejectionTime, ejectionEndTime)) / 1000.0f;
        }
        // The callback holds its own copies of kind and data, since the caller's text may be gone
        // when the delay ends.
        if (HttpRequest* http = HttpRequest::Instance()) {
            http->setDelayTime(delayedtime, 1, [kind, data] { Instance().ShowInterstKind(kind, data); });
        }
    }
    // Refused requests count as well; otherwise a count below interstStartNum could never grow to
    // reach it.
    ++InStartNum;
}

// The incentiveVideo branch goes straight to Show, so the limits and counters of showHiddenVideo
// do not apply to a forced video shown as an interstitial.
void QdnControl::ShowInterstKind(const std::string& kind, const std::string& data) {
    if (kind == "inters") {
        Show(QdnAdType::Interst, "showInters", data);
    } else if (kind == "nativeInters") {
        showNativeInters(data);
    } else if (kind == "intersVideo") {
        showIntersVideo(data);
    } else if (kind == "incentiveVideo") {
        Show(QdnAdType::HiddenVideo, "showHiddenVideo", data);
    }
}

bool QdnControl::getVideoFlag() {
    return Flag(QdnAdType::Reward, "getVideoFlag");
}
void QdnControl::showReward(const std::string& data) {
    Show(QdnAdType::Reward, "showReward", data);
}
bool QdnControl::getHiddenVideoFlag() {
    return Flag(QdnAdType::HiddenVideo, "getHiddenVideoFlag");
}

void QdnControl::showHiddenVideo(const std::string& data) {
    const long long now = getTimeLong();
    // A zero switches off the start and count rules. With videoStartNum 2 the first two requests
    // are refused, as VdStartNum is 0 and then 1; with videolimitNum 3, VdCount stops a fourth
    // show.
    const bool allowed = videoSwitch && videoEnableSwitch &&
                         (videoStartNum == 0 || VdStartNum >= videoStartNum) &&
                         (videolimitNum == 0 || VdCount < videolimitNum) &&
                         (Vdlasttime == 0 || now - Vdlasttime > videoIntervalTime * 1000LL);
    if (allowed) {
        Log("showHiddenVideo--------->Success:");
        Show(QdnAdType::HiddenVideo, "showHiddenVideo", data);
        ++VdCount;
        Vdlasttime = now;
    } else if (auto slot = SlotFor(QdnAdType::HiddenVideo)) {
        // A refused request still gets an answer, "0", through the slot when there is one.
        slot->RewardCallBack("0");
    } else {
        RaiseReward("0");  // the caller still hears that no reward comes
    }
    // Moves on refusals too, so that VdStartNum can reach videoStartNum.
    ++VdStartNum;
}

bool QdnControl::getIntersVideoFlag() {
    return Flag(QdnAdType::InterstVideo, "getIntersVideoFlag");
}
void QdnControl::showIntersVideo(const std::string& data) {
    Show(QdnAdType::InterstVideo, "showIntersVideo", data);
}
bool QdnControl::getNativeIntersFlag() {
    return Flag(QdnAdType::NativeInterst, "getNativeIntersFlag");
}
void QdnControl::showNativeInters(const std::string& data) {
    Show(QdnAdType::NativeInterst, "showNativeInters", data);
}
bool QdnControl::getBigNativeFlag() {
    return Flag(QdnAdType::NativeBig, "getBigNativeFlag");
}
void QdnControl::showBigNative(const std::string& data) {
    Show(QdnAdType::NativeBig, "showBigNative", data);
}
void QdnControl::hideBigNative() {
    Hide(QdnAdType::NativeBig, "hideBigNative");
}
bool QdnControl::getFloatIconFlag() {
    return Flag(QdnAdType::FloatIcon, "getFloatIconFlag");
}

void QdnControl::showFloatIcon(const std::string& data, float x, float y) {
    ShowAt(QdnAdType::FloatIcon, "showFloatIcon", data, x, y);
}

void QdnControl::hideFloatIcon() {
    Hide(QdnAdType::FloatIcon, "hideFloatIcon");
}
bool QdnControl::getNativeLucencyFlag() {
    return Flag(QdnAdType::NativeLucency, "getNativeLucencyFlag");
}

void QdnControl::showNativeLucency(const std::string& data, float x, float y) {
    ShowAt(QdnAdType::NativeLucency, "showNativeLucency", data, x, y);
}

void QdnControl::hideNativeLucency() {
    Hide(QdnAdType::NativeLucency, "hideNativeLucency");
}

// The native banner needs both the priority text and its own switch. If priority names it but the
// switch is off, the plain banner serves instead, provided bannerSwitch is on.
std::shared_ptr<QdnAdInterface> QdnControl::BannerChoice() const {
    if (priority == "nativeBanner" && nativeBannerSwitch) return SlotFor(QdnAdType::NativeBanner);
    if (bannerSwitch) return SlotFor(QdnAdType::Banner);
    return nullptr;
}

void QdnControl::showBnner(const std::string& position, const std::string& data) {
    Log("showBnner--------->" + priority);
    // Shown while hides are still allowed, so a banner on screen can always be taken down.
    if (bannerCloseNum <= bannermaxCloseNum) {
        if (auto slot = BannerChoice()) {
            slot->setGameData(data);
            slot->show(position);
        }
    } else {
        Log("showBnner--------->End:" + std::to_string(bannerCloseNum) +
            "==" + std::to_string(bannermaxCloseNum));
    }
}

void QdnControl::hideBnner() {
    if (bannerCloseNum <= bannermaxCloseNum) {
        // With bannermaxCloseNum 2, hides pass at counts 0, 1 and 2. The third makes the count 3,
        // and from then on both showBnner and hideBnner only log. The count moves even when there
        // is no slot to hide.
        ++bannerCloseNum;
        if (auto slot = BannerChoice()) slot->hide();
    } else {
        Log("hideBnner--------->End:" + std::to_string(bannerCloseNum) +
            "==" + std::to_string(bannermaxCloseNum));
    }
}

}  // namespace VeySDK
