#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace content {

// The one failure the content tool reports: a bad input or an output it cannot write. The message is a
// single line that names the file at fault, so a build log shows exactly what to fix.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message);
    ContentError(const std::filesystem::path& where, const std::string& problem);
};

}  // namespace content
