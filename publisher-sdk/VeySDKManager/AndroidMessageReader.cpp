#include "publisher-sdk/VeySDKManager/AndroidMessageReader.h"

#include <charconv>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/core/Debug.h"

namespace VeySDK {

namespace {

using json = nlohmann::json;

// Writes the refusal; the reader then answers none.
std::nullopt_t Refuse(std::string_view what, std::string_view why) {
    host::Debug::LogError("VEYSDK dropped a message from Android: " + std::string(what) + " " + std::string(why));
    return std::nullopt;
}

std::optional<std::string> TextForm(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

std::optional<int> DecimalInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<json> Object(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Reads the members of one payload object; the first failure is written and sticks.
class Members {
public:
    Members(std::string what, const json& object) : what_(std::move(what)), object_(object) {}

    bool ok() const { return ok_; }
    bool Has(const char* name) const { return object_.contains(name); }

    std::string Text(const char* name) {
        const json* value = Find(name);
        if (!value) return {};
        std::optional<std::string> text = TextForm(*value);
        if (!text) Fail(std::string("\"") + name + "\" is not a text");
        return text.value_or("");
    }
    int Decimal(const char* name) {
        const json* value = Find(name);
        if (!value) return 0;
        const std::optional<std::string> text = TextForm(*value);
        const std::optional<int> number = text ? DecimalInt(*text) : std::nullopt;
        if (!number) Fail(std::string("\"") + name + "\" is not a decimal integer");
        return number.value_or(0);
    }
    int Integer(const char* name) {
        const json* value = Find(name);
        if (!value) return 0;
        const bool fits = value->is_number_integer() &&
                          (value->is_number_unsigned()
                               ? value->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                               : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     value->get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) {
            Fail(std::string("\"") + name + "\" is not a JSON integer of int range");
            return 0;
        }
        return value->get<int>();
    }

private:
    const json* Find(const char* name) {
        if (!ok_) return nullptr;
        auto it = object_.find(name);
        if (it == object_.end()) {
            Fail(std::string("has no \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }
    void Fail(const std::string& why) {
        if (ok_) Refuse(what_, why);
        ok_ = false;
    }

    std::string what_;
    const json& object_;
    bool ok_ = true;
};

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
    const std::optional<json> object = Object(text);
    if (!object) return Refuse("the envelope", "is not a JSON object");
    Members members("the envelope", *object);
    Envelope envelope;
    envelope.type = members.Decimal("type");
    envelope.msg = members.Text("msg");
    if (!members.ok()) return std::nullopt;
    return envelope;
}

std::optional<AndroidMessageReader::PayResult> AndroidMessageReader::ReadPayResult(const std::string& msg) {
    const std::optional<json> object = Object(msg);
    if (!object) return Refuse("the pay result", "is not a JSON object");
    Members members("the pay result", *object);
    PayResult result;
    result.payResult = members.Decimal("payResult");
    result.productId = members.Text("productId");
    result.orderId = members.Text("orderId");
    if (!members.ok()) return std::nullopt;
    return result;
}

std::optional<AndroidMessageReader::RedeemResult> AndroidMessageReader::ReadRedeemResult(const std::string& msg) {
    const std::optional<json> object = Object(msg);
    if (!object) return Refuse("the gift code answer", "is not a JSON object");
    Members members("the gift code answer", *object);
    RedeemResult result;
    result.propNumber = members.Integer("propNumber");
    result.propType = members.Text("propType");
    result.msg = members.Text("msg");
    if (members.Has("propList")) result.propList = members.Text("propList");
    if (!members.ok()) return std::nullopt;
    return result;
}

std::optional<AndroidMessageReader::BlockedWords> AndroidMessageReader::ReadBlockedWords(const std::string& msg) {
    const std::size_t split = msg.find('_');
    if (split == std::string::npos) return Refuse("the blocked-word answer", "has fewer than two parts");
    const std::string_view rest = std::string_view(msg).substr(split + 1);
    const std::optional<bool> reqSuccess = Boolean(std::string_view(msg).substr(0, split));
    const std::optional<bool> isContain = Boolean(rest.substr(0, rest.find('_')));
    if (!reqSuccess || !isContain) return Refuse("the blocked-word answer", "has a part that is not a boolean");
    return BlockedWords{*reqSuccess, *isContain};
}

std::optional<AdParams> AndroidMessageReader::ReadAdStatus(const std::string& msg) {
    const std::optional<json> object = Object(msg);
    if (!object) return Refuse("the ad status", "is not a JSON object");
    Members members("the ad status", *object);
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
