/*
 * Turns message texts into typed records, or into an empty optional when the form is wrong. The
 * JSON readers share one pattern: parse the text to an object, read the members through
 * PayloadMembers, and ask ok() once at the end. The blocked-word answer is not JSON and is split
 * by hand.
 */
#include "publisher-sdk/VeySDKManager/AndroidMessageReader.h"

#include <string_view>

#include "publisher-sdk/VeySDKManager/PayloadMembers.h"

namespace VeySDK {

namespace {

// Only the input is folded to lower case, so the words compared with have to be lower case
// already. "TRUE" is accepted; "1", " true" and an empty text give no value.
std::optional<bool> Boolean(std::string_view text) {
    auto is = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

}  // namespace

std::optional<AndroidMessageReader::Envelope> AndroidMessageReader::ReadEnvelope(const std::string& text) {
    const std::optional<nlohmann::json> object = PayloadMembers::Object(text);
    if (!object) return PayloadMembers::Refuse("the envelope", "is not a JSON object");
    PayloadMembers members("the envelope", *object);
    Envelope envelope;
    envelope.type = members.Decimal("type");
    envelope.msg = members.Text("msg");
    // The reads above do not stop at a bad member, so the record may be only partly filled until
    // ok() has confirmed it.
    if (!members.ok()) return std::nullopt;
    return envelope;
}

std::optional<AndroidMessageReader::PayResult> AndroidMessageReader::ReadPayResult(const std::string& msg) {
    const std::optional<nlohmann::json> object = PayloadMembers::Object(msg);
    if (!object) return PayloadMembers::Refuse("the pay result", "is not a JSON object");
    PayloadMembers members("the pay result", *object);
    PayResult result;
    result.payResult = members.Decimal("payResult");
    result.productId = members.Text("productId");
    result.orderId = members.Text("orderId");
    if (!members.ok()) return std::nullopt;
    return result;
}

std::optional<AndroidMessageReader::RedeemResult> AndroidMessageReader::ReadRedeemResult(const std::string& msg) {
    const std::optional<nlohmann::json> object = PayloadMembers::Object(msg);
    if (!object) return PayloadMembers::Refuse("the gift code answer", "is not a JSON object");
    PayloadMembers members("the gift code answer", *object);
    RedeemResult result;
    // The number is read with Integer, not Decimal as for payResult, so the two readers differ in
    // what they accept.
    result.propNumber = members.Integer("propNumber");
    result.propType = members.Text("propType");
    result.msg = members.Text("msg");
    // An absent propList leaves the field empty; a present one comes under the same ok() check as
    // the required members.
    if (members.Has("propList")) result.propList = members.Text("propList");
    if (!members.ok()) return std::nullopt;
    return result;
}

// For "true_false_x" the first part is "true", rest is "false_x" and the second part "false";
// anything after a second underscore is ignored.
std::optional<AndroidMessageReader::BlockedWords> AndroidMessageReader::ReadBlockedWords(const std::string& msg) {
    const std::size_t split = msg.find('_');
    if (split == std::string::npos)
        return PayloadMembers::Refuse("the blocked-word answer", "has fewer than two parts");
    const std::string_view rest = std::string_view(msg).substr(split + 1);
    const std::optional<bool> reqSuccess = Boolean(std::string_view(msg).substr(0, split));
    // Without a second underscore find returns npos, and substr then takes the whole rest.
    const std::optional<bool> isContain = Boolean(rest.substr(0, rest.find('_')));
    if (!reqSuccess || !isContain)
        return PayloadMembers::Refuse("the blocked-word answer", "has a part that is not a boolean");
    return BlockedWords{*reqSuccess, *isContain};
}

// An object with none of these members still gives a record: platform "android", type
// AD_TYPE_UNKNOW, status 0 and empty texts. The gamedata field is not filled here.
std::optional<AdParams> AndroidMessageReader::ReadAdStatus(const std::string& msg) {
    const std::optional<nlohmann::json> object = PayloadMembers::Object(msg);
    if (!object) return PayloadMembers::Refuse("the ad status", "is not a JSON object");
    PayloadMembers members("the ad status", *object);
    AdParams ad;
    ad.platform = "android";
    if (members.Has("adCode")) ad.adCode = members.Text("adCode");
    if (members.Has("adSource")) ad.adSource = members.Text("adSource");
    if (members.Has("adType")) ad.adType = members.Decimal("adType");
    if (members.Has("adStatus")) ad.adStatus = members.Decimal("adStatus");
    if (members.Has("error")) ad.error = members.Text("error");
    if (!members.ok()) return std::nullopt;
    return ad;
}

}  // namespace VeySDK
