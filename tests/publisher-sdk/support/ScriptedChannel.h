#pragma once
// A small channel SDK of our own inside the Android activity stand-in, answering the game's messages the
// way the bridge relies on: a login by type 2 (or 3), a purchase by one type 5, a rewarded video by type
// 14 statuses and then type 7, an interstitial, banner or splash by a type 14 shown status, a gift code by
// type 6. The answers go to the receiver "VeyReceive" and arrive on the next frame; the availability
// queries answer at once (true unless a test sets them).
//
//   ScriptedChannel channel(host::AndroidActivity::Instance());
//   channel.payResult = 1;   // the next purchase fails

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/device/AndroidActivity.h"
#include "publisher-sdk/VeySDKManager/FromAndroid.h"
#include "publisher-sdk/VeySDKManager/SendAndroid.h"

namespace VeySDK::testing {

class ScriptedChannel {
public:
    enum class Video { Earned, NotEarned, ClosedWithoutAnswer };

    explicit ScriptedChannel(host::AndroidActivity& activity) : activity_(activity) {
        activity_.SetAnswer("getVideoFlag", true);
        activity_.SetAnswer("getIntersFlag", true);
        activity_.SetMessageHandler([this](const host::AndroidActivity::Message& m) { Answer(m); });
    }
    ~ScriptedChannel() { activity_.SetMessageHandler({}); }
    ScriptedChannel(const ScriptedChannel&) = delete;
    ScriptedChannel& operator=(const ScriptedChannel&) = delete;

    // The envelope of one answer.
    static std::string Envelope(int type, const std::string& msg) {
        return nlohmann::ordered_json{{"type", type}, {"msg", msg}}.dump();
    }
    // Sends one answer to the game's receiver.
    void Send(int type, const std::string& msg) {
        activity_.SendToGame("VeyReceive", "recieveMessageFromAndroid", Envelope(type, msg));
    }
    static std::string AdStatus(int adType, int adStatus) {
        return nlohmann::ordered_json{{"adType", adType}, {"adStatus", adStatus}}.dump();
    }

    // The messages the game sent with the code, their texts in order.
    std::vector<std::string> Sent(int code) const {
        std::vector<std::string> texts;
        for (const host::AndroidActivity::Message& m : activity_.messages())
            if (m.code == code) texts.push_back(m.text);
        return texts;
    }

    std::string loginData = R"({"uid":"42","token":"s3cret-token"})";
    bool loginFails = false;
    int payResult = 0;
    std::string orderId = "order-1";
    std::string lastPayAnswer;  // the type 5 payload last sent
    Video video = Video::Earned;
    // The type 6 payload of the next gift code.
    std::string giftAnswer = R"({"propNumber":500,"propType":"tmkqjb","msg":"success"})";

private:
    void Answer(const host::AndroidActivity::Message& m) {
        switch (m.code) {
            case SendAndroid::Login:
                if (loginFails)
                    Send(FromAndroid::LoginFail, "");
                else
                    Send(FromAndroid::LoginSuccess, loginData);
                break;
            case SendAndroid::Pay: {
                const nlohmann::json order = nlohmann::json::parse(m.text);
                lastPayAnswer = nlohmann::ordered_json{{"payResult", payResult},
                                                       {"productId", order.at("productId")},
                                                       {"orderId", orderId}}
                                    .dump();
                Send(FromAndroid::PayResult, lastPayAnswer);
                break;
            }
            case SendAndroid::ShowRewardedVideo:
                Send(FromAndroid::onAdResult, AdStatus(4, 504));
                Send(FromAndroid::onAdResult, AdStatus(4, 507));
                if (video != Video::ClosedWithoutAnswer)
                    Send(FromAndroid::onResult, video == Video::Earned ? "1" : "0");
                break;
            case SendAndroid::ShowInter: Send(FromAndroid::onAdResult, AdStatus(3, 504)); break;
            case SendAndroid::ShowBanner: Send(FromAndroid::onAdResult, AdStatus(2, 504)); break;
            case SendAndroid::ShowSplash: Send(FromAndroid::onAdResult, AdStatus(1, 504)); break;
            case SendAndroid::Gift: Send(FromAndroid::onRedeemResult, giftAnswer); break;
            default: break;  // analytics, pages, vibration and exit expect no answer
        }
    }

    host::AndroidActivity& activity_;
};

}  // namespace VeySDK::testing
