#pragma once
// QdnAdInterface: one ad slot of a mini-game platform, for one QdnAdType. The platform's integration
// derives from it to load, show and hide on the platform, and reports back through OnLoad, OnShow,
// OnClose, OnClick and RewardCallBack; this base keeps the slot loaded, rotating through its ad unit ids
// (a reload every 5 s on the HttpRequest component), and turns results into the back end's ad statuses.
// After ten failed loads in a row it stops loading until it is shown or closed.

#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/WEBGL/QdnAdType.h"

namespace VeySDK {

class QdnAdInterface : public std::enable_shared_from_this<QdnAdInterface> {
public:
    static inline const std::string TAG = "VEYSDK-Mini-AD:";

    virtual ~QdnAdInterface() = default;

    // Copies of the controller's id lists, taken at Init.
    std::vector<std::string> bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId,
        nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId;
    bool isload = false;
    bool isShow = false;
    std::string adid;      // the unit id loaded last
    int nextnum = 0;       // rotation counter
    int failnum = 0;       // failed loads in a row
    int adtype = 0;        // its QdnAdType
    std::string gamedata;  // passed back with every result

    // Takes the id lists, loads at once and then every 5 s.
    void Init(QdnAdType type);
    void loadAD(QdnAdType type);
    void setGameData(const std::string& data) { gamedata = data; }

    virtual void OnLoad(bool loaded, const std::string& message);
    virtual void OnShow(bool shown, const std::string& message);
    virtual void OnClose();
    virtual void OnClick();
    virtual bool isLoad() { return isload; }
    // Raises the back end's OnRewardVideo with the code ("1" earned, "0" not).
    void RewardCallBack(const std::string& code);

    // Loads one ad unit on the platform.
    virtual void load(const std::string& unitId) = 0;
    virtual void show() {}
    virtual void show(const std::string& position) { (void)position; }
    virtual void show(float x, float y) { (void)x, (void)y; }
    virtual void hide() = 0;

    // The ad kind its results are reported as (AdParams::AD_TYPE_...).
    static int ResultKind(QdnAdType type);

protected:
    void AdCallback(int status);
};

}  // namespace VeySDK
