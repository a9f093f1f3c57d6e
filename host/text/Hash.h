#pragma once
// Hash: message digests through OpenSSL. Hex texts are lower-case, two digits per byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host {

class Hash {
public:
    static std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);
    static std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data);

    // Digests of a text's bytes (UTF-8 as it stands), as hex.
    static std::string Md5Hex(std::string_view text);
    static std::string Sha256Hex(std::string_view text);

    static std::string ToHex(std::span<const std::uint8_t> bytes);
};

}  // namespace host
