#pragma once
// AndroidMessageReader: reads what the channel SDK in the Android activity sends to the game, the
// envelope {"type", "msg"} and the payloads that are more than a text (types 5, 6, 13 and 14). Outside
// input: whatever does not have the expected form is refused with one error line naming what is wrong,
// and the caller drops the message.
//
// The text form of a JSON value is a string's content or a number's decimal form; "type", "payResult",
// "adType" and "adStatus" are their text forms read as decimal integers (a number or a numeric string),
// every other member is a text and has to have a text form.

#include <optional>
#include <string>

#include "publisher-sdk/VeySDKManager/AdParams.h"

namespace VeySDK {

class AndroidMessageReader {
public:
    struct Envelope {
        int type = 0;
        std::string msg;
    };
    struct PayResult {
        int payResult = 0;
        std::string productId;
        std::string orderId;
    };
    struct RedeemResult {
        int propNumber = 0;  // a JSON integer
        std::string propType;
        std::string msg;
        std::string propList;  // "" when absent
    };
    struct BlockedWords {
        bool reqSuccess = false;
        bool isContain = false;
    };

    static std::optional<Envelope> ReadEnvelope(const std::string& text);
    // Type 5: "payResult", "productId" and "orderId", all required.
    static std::optional<PayResult> ReadPayResult(const std::string& msg);
    // Type 6: "propNumber", "propType" and "msg" required, "propList" optional.
    static std::optional<RedeemResult> ReadRedeemResult(const std::string& msg);
    // Type 13: two booleans joined by "_" ("true_false"), "true" or "false" in any letter case.
    static std::optional<BlockedWords> ReadBlockedWords(const std::string& msg);
    // Type 14: every member optional; platform "android", an empty "adCode" or "error" left unset.
    static std::optional<AdParams> ReadAdStatus(const std::string& msg);
};

}  // namespace VeySDK
