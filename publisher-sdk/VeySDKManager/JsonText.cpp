/*
 * Turns JSON values into text for a channel, catching the serializer's exception so that callers
 * see an empty optional.
 */
#include "publisher-sdk/VeySDKManager/JsonText.h"

#include "host/core/Debug.h"

std::optional<std::string> JsonText::Write(const nlohmann::ordered_json& value, std::string_view what) {
    try {
        return value.dump();
    } catch (const nlohmann::json::type_error& e) {
        host::Debug::LogError("VEYSDK cannot write " + std::string(what) + " as JSON: " + e.what());
        return std::nullopt;
    }
}

// A text that is set but empty stays "", distinct from null.
nlohmann::ordered_json JsonText::TextOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}
