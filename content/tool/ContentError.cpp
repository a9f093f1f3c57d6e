/*
 * Builds the error text, joining path and problem as in "art/menu: is not a folder".
 */
#include "content/tool/ContentError.h"

namespace content {

ContentError::ContentError(const std::string& message) : std::runtime_error(message) {}

ContentError::ContentError(const std::filesystem::path& where, const std::string& problem)
    : std::runtime_error(where.generic_string() + ": " + problem) {}

}  // namespace content
