#pragma once
// PayloadMembers: reads the members of one JSON object that a channel SDK sent (outside input). The
// first member that is missing or of the wrong form writes one error line naming the payload and the
// member, and every later read answers empty; ok() then says the payload is to be dropped.
//
//   PayloadMembers m("the pay result", *object);
//   int result = m.Decimal("payResult");
//   std::string id = m.Text("productId");
//   if (!m.ok()) return std::nullopt;
//
// The text form of a JSON value is a string's content or a number's decimal form.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VeySDK {

class PayloadMembers {
public:
    PayloadMembers(std::string what, const nlohmann::json& object);

    // The text as a JSON object, or none.
    static std::optional<nlohmann::json> Object(const std::string& text);
    // Writes "VEYSDK dropped a message from the channel: <what> <why>" and answers none.
    static std::nullopt_t Refuse(std::string_view what, std::string_view why);
    // The whole text as a decimal int ("-12"), or none.
    static std::optional<int> DecimalInt(std::string_view text);

    bool ok() const { return ok_; }
    bool Has(const char* name) const { return object_.contains(name); }
    // A member with a text form.
    std::string Text(const char* name);
    // A member whose text form is a decimal int (a number or a numeric string).
    int Decimal(const char* name);
    // A member that is a JSON integer of int range.
    int Integer(const char* name);

private:
    const nlohmann::json* Find(const char* name);
    void Fail(const std::string& why);

    std::string what_;
    const nlohmann::json& object_;
    bool ok_ = true;
};

}  // namespace VeySDK
