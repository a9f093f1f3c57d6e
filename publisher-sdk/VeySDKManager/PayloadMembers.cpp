/*
 * Checks and converts the members of a channel's JSON object under one lasting failure flag. The
 * typed reads get their value through Find, which answers null once a read has failed, and report
 * a wrong form through Fail, which logs only the first fault. Callers can therefore read several
 * members in a row and test ok() once at the end. The object is held by reference, so it must
 * outlive the reader.
 */
#include "publisher-sdk/VeySDKManager/PayloadMembers.h"

#include <charconv>
#include <limits>

#include "host/core/Debug.h"

namespace VeySDK {

namespace {
// Booleans, null, arrays and objects have no text form. The number 1.5 gives "1.5", which
// DecimalInt then refuses.
std::optional<std::string> TextForm(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}
}  // namespace

PayloadMembers::PayloadMembers(std::string what, const nlohmann::json& object)
    : what_(std::move(what)), object_(object) {}

std::optional<nlohmann::json> PayloadMembers::Object(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// The nullopt_t result lets a function returning any optional log and return in one statement.
std::nullopt_t PayloadMembers::Refuse(std::string_view what, std::string_view why) {
    host::Debug::LogError("VEYSDK dropped a message from the channel: " + std::string(what) + " " + std::string(why));
    return std::nullopt;
}

std::optional<int> PayloadMembers::DecimalInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
    // reads 12 but is refused, as are "+5" and values beyond int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string PayloadMembers::Text(const char* name) {
    const nlohmann::json* value = Find(name);
    if (!value) return {};
    std::optional<std::string> text = TextForm(*value);
    if (!text) Fail(std::string("\"") + name + "\" is not a text");
    return text.value_or("");
}

int PayloadMembers::Decimal(const char* name) {
    const nlohmann::json* value = Find(name);
    if (!value) return 0;
    const std::optional<std::string> text = TextForm(*value);
    const std::optional<int> number = text ? DecimalInt(*text) : std::nullopt;
    if (!number) Fail(std::string("\"") + name + "\" is not a decimal integer");
    return number.value_or(0);
}

int PayloadMembers::Integer(const char* name) {
    const nlohmann::json* value = Find(name);
    if (!value) return 0;
    constexpr auto kMin = std::int64_t{std::numeric_limits<int>::min()};
    constexpr auto kMax = std::int64_t{std::numeric_limits<int>::max()};
    // Unsigned values are compared as unsigned, because 18446744073709551615 read as int64 would
    // turn into -1 and seem to fit.
    const bool fits = value->is_number_integer() &&
                      (value->is_number_unsigned() ? value->get<std::uint64_t>() <= std::uint64_t(kMax)
                                                   : value->get<std::int64_t>() >= kMin &&
                                                         value->get<std::int64_t>() <= kMax);
    if (!fits) {
        Fail(std::string("\"") + name + "\" is not a JSON integer of int range");
        return 0;
    }
    return value->get<int>();
}

const nlohmann::json* PayloadMembers::Find(const char* name) {
    if (!ok_) return nullptr;
    auto it = object_.find(name);
    if (it == object_.end()) {
        Fail(std::string("has no \"") + name + "\"");
        return nullptr;
    }
    return &*it;
}

void PayloadMembers::Fail(const std::string& why) {
    if (ok_) Refuse(what_, why);
    ok_ = false;
}

}  // namespace VeySDK
