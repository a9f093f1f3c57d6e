#pragma once
// Base64: the standard alphabet with "=" padding, as C#'s Convert.ToBase64String.

#include <cstdint>
#include <span>
#include <string>

namespace host {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
};

}  // namespace host
