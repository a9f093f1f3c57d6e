#pragma once
// An analytics back end that writes every call as one line ("Pay(gems_60)") into a list the test owns, and
// keeps each reported purchase whole.
// Register it under "VeyGravityEngine" on a GravityEngine build setting.

#include <string>
#include <vector>

#include "publisher-sdk/VeySDKManager/AnalyticsInterface.h"

namespace VeySDK::testing {

struct RecordingAnalytics : AnalyticsInterface {
    using Strings = std::vector<std::string>;
    explicit RecordingAnalytics(Strings& calls) : calls(calls) {}
    void Init() override { calls.push_back("Init"); }
    void setRegister(const std::string& t) override { calls.push_back("setRegister(" + t + ")"); }
    void Login(const std::string& t) override { calls.push_back("Login(" + t + ")"); }
    void Pay(const VEYPayParams& p) override {
        calls.push_back("Pay(" + p.productId.value_or("") + ")");
        paid.push_back(p);
    }
    void setCustom(const std::string& id, const std::string& data) override { calls.push_back("setCustom(" + id + "," + data + ")"); }
    void TrackAdEvent(const AdParams& ad) override { calls.push_back("TrackAdEvent(" + std::to_string(ad.adType) + ")"); }
    void setUserProperty(const std::string& u) override { calls.push_back("setUserProperty(" + u + ")"); }
    void setUserSetOnce(const std::string& u) override { calls.push_back("setUserSetOnce(" + u + ")"); }
    void setTrackUserAdd(const std::string& u) override { calls.push_back("setTrackUserAdd(" + u + ")"); }
    Strings& calls;
    std::vector<VEYPayParams> paid;
};

}  // namespace VeySDK::testing
