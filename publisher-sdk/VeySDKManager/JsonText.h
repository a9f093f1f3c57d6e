#pragma once
// JsonText: the JSON texts the SDK hands to a channel. A text that is not UTF-8 cannot be written: that
// costs one error line naming what was being written, and the caller sends nothing.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonText {
public:
    // The compact text of the value, or none (with the error line) when it holds a text that is not UTF-8.
    static std::optional<std::string> Write(const nlohmann::ordered_json& value, std::string_view what);
    // An unset text as null.
    static nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text);
};
