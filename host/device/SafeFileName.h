#pragma once
// SafeFileName: a name from outside input made fit to be one file inside a folder of ours. Only the last
// part of a path is kept, characters other than letters, digits, '.', '-' and '_' become '_', and names
// that would mean a folder ("", ".", "..") are refused, so the file never lands outside its folder.

#include <optional>
#include <string>
#include <string_view>

namespace host {

class SafeFileName {
public:
    static std::optional<std::string> From(std::string_view name);
};

}  // namespace host
