/*
 * Turns a JSON text into a filled struct or nothing: the text is parsed to an object, its members
 * are read one after another, and the result is released only when the reader reports no failure.
 */
#include "publisher-sdk/IOS/IosMessageReader.h"

#include "publisher-sdk/VeySDKManager/PayloadMembers.h"

namespace VeySDK {

std::optional<IosMessageReader::RedeemResult> IosMessageReader::ReadRedeemResult(const std::string& text) {
    const std::optional<nlohmann::json> object = PayloadMembers::Object(text);
    if (!object) return PayloadMembers::Refuse("the iOS gift code answer", "is not a JSON object");
    PayloadMembers members("the iOS gift code answer", *object);
    RedeemResult result;
    result.msgStr = members.Text("msgStr");
    result.propNumber = members.Decimal("propNumber");
    result.propTypeStr = members.Text("propTypeStr");
    // Checked once after all the reads, so a half-filled result never reaches the caller.
    if (!members.ok()) return std::nullopt;
    return result;
}

std::optional<AdParams> IosMessageReader::ReadAdStatus(const std::string& text) {
    const std::optional<nlohmann::json> object = PayloadMembers::Object(text);
    if (!object) return PayloadMembers::Refuse("the iOS ad status", "is not a JSON object");
    PayloadMembers members("the iOS ad status", *object);
    AdParams ad;
    ad.platform = "ios";
    ad.adCode = members.Text("adCode");
    // Read as a number and written back as text: 3 becomes "3". A value that is not a decimal
    // integer is thus refused.
    ad.adSource = std::to_string(members.Decimal("adSource"));
    ad.adType = members.Decimal("adType");
    ad.adStatus = members.Decimal("adStatus");
    if (members.Has("msg")) ad.error = members.Text("msg");
    if (!members.ok()) return std::nullopt;
    return ad;
}

}  // namespace VeySDK
