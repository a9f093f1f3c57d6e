#pragma once
// IosMessageReader: reads the JSON texts the native iOS channel SDK hands to the receiver
// (IosStageCallBack). Outside input: a text not of the form is refused with one error line, and the
// caller drops it. A pay result has the Android form (AndroidMessageReader::ReadPayResult).

#include <optional>
#include <string>

#include "publisher-sdk/VeySDKManager/AdParams.h"

namespace VeySDK {

class IosMessageReader {
public:
    struct RedeemResult {
        int propNumber = 0;
        std::string propTypeStr;
        std::string msgStr;
    };

    // "msgStr", "propNumber" (its text form a decimal integer) and "propTypeStr", all required.
    static std::optional<RedeemResult> ReadRedeemResult(const std::string& text);
    // "adCode", "adSource" (a decimal integer, kept as its decimal text), "adType" and "adStatus" (decimal
    // integers) required, "msg" optional (the error, when not empty); platform "ios".
    static std::optional<AdParams> ReadAdStatus(const std::string& text);
};

}  // namespace VeySDK
