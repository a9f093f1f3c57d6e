/*
 * Reduces a path to one plain file name, or to nothing when no usable name is left: "a/my
 * photo.png" gives "my_photo.png", while "a/" gives nullopt.
 */
#include "host/device/SafeFileName.h"

namespace host {

std::optional<std::string> SafeFileName::From(std::string_view name) {
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        out += plain ? c : '_';
    }
    // Names made only of dots are refused, whatever their number.
    if (out.empty() || out.find_first_not_of('.') == std::string::npos) return std::nullopt;
    return out;
}

}  // namespace host
