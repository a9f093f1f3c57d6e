/*
 * Pulls one member out of a JSON answer, turning malformed input into an empty result instead of
 * an exception.
 */
#include "publisher-sdk/VeySDKManager/GameArchiveAnswer.h"

#include <nlohmann/json.hpp>

std::optional<std::string> GameArchiveAnswer::Read(const std::string& answer) {
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    auto it = parsed.find("gameArchive");
    if (it == parsed.end()) return std::nullopt;
    // A JSON null member comes out as the text "null", not as none.
    return it->is_string() ? it->get<std::string>() : it->dump();
}
